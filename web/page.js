// The page's part: the fields, the link, the card shown and its results.
// Reading a number and searching a card are the program's own code, in the
// WebAssembly module (card24_web.cpp); nothing here parses a number or
// writes a sentence about a card. Each card is searched once, by
// module.viewCard(), and its record (play/card_view.h) is kept as long as
// the card is shown: a change of a view, a hint, a reveal and a check show
// what the record already holds. The parts of the page's play, each in its
// file and put into this script before this one by the build, are Try first
// (try_first.js), Solve's results (results.js), the player's answer
// (answer.js), the hints (hints.js),
// the round and its score (round.js), the tiles (tiles.js) and the two
// modes (modes.js). Each gets from here the object that page() makes, and
// nothing else.
//
// Hooks that stay: the lines are the text of #solutions, the count line that
// of #count, the pairing form's count that of #pairs-count and the number of
// ways that of #ways-count, a field's message that of #<field>-error, and
// what the page adds about a result or a dealt card that of #note; the
// choices are the checkboxes #once, #pairs, #ways and #hide (Try first),
// and #deal deals a card. With Try first, #note says what is shown of a
// card in place of its solutions, and #reveal shows them. The player's
// answer is typed into #answer and checked by #check, or by Enter in it;
// the verdict is the text of #verdict, whose data-verdict is "right" or
// "wrong". #hint shows one more step of a solution, and the steps shown so
// far are the text of #hints, one a line. Once the module has started,
// <html> carries data-card24="ready" and the document gets the event
// card24-ready, both before the page's load event.
//
// Hooks of the two modes: #mode-play and #mode-solve switch them, and
// <html> carries data-mode="play" or "solve". In Play, the card's numbers
// are the buttons .tile in #tiles, each with data-value, its text;
// #op-add, #op-subtract, #op-multiply and #op-divide are the operators,
// #undo and #reset take steps back, #built is what has been built and
// #step-note why a step was refused; #next deals the next card, of the
// level #level; #card-level says the card's level and why, #timer its
// time, and #round-note that it was solved; #solved, #streak, #best and
// #median are the score of the card's level (#score-level), each level's
// is a row tr[data-level] of #score-table, #score-note says where the
// browser keeps nothing or a stored value was set aside, and #clear-score
// clears the score. The round is kept under the local storage key
// card24.round (its form: round.js).
(function () {
  'use strict';
  const cardFields = ['first', 'second', 'third', 'fourth'];
  const allFields = cardFields.concat(['margin']);
  // What a dealt card is drawn from: the numbers 1 to 13, at the margin the
  // page starts with.
  const dealtMargin = '0.001';
  // Its value as the module reads it, once the module has started.
  let dealtMarginValue = 0;
  const form = document.getElementById('card');
  const solveButton = document.getElementById('solve');
  const dealButton = document.getElementById('deal');
  const nextButton = document.getElementById('next');
  const level = document.getElementById('level');
  const once = document.getElementById('once');
  const pairs = document.getElementById('pairs');
  const ways = document.getElementById('ways');
  const hide = document.getElementById('hide');
  const cardLevel = document.getElementById('card-level');
  // The choices that a link carries, as NAME=1.
  const choices = [once, pairs, ways, hide];
  // The card shown: its numbers, its texts as the fields hold them, the
  // card and margin as typed, and its record; null when none is. waiting
  // where its lines wait for Solve, as a dealt card's do.
  let shown = null;
  // The card last looked up for the fields without being shown (a hint of
  // a card typed but not solved): its key and its record.
  let looked = null;
  let parts = null;
  let mode = 'play';
  const newCardListeners = [];

  function input(name) {
    return document.getElementById(name);
  }

  function showMessage(name, message) {
    document.getElementById(name + '-error').textContent = message;
    if (message === '') {
      input(name).removeAttribute('aria-invalid');
    } else {
      input(name).setAttribute('aria-invalid', 'true');
    }
  }

  // The same card to the last bit of each number, -0 apart from 0.
  function key(numbers) {
    return numbers.map(function (n) {
      return Object.is(n, -0) ? '-0' : String(n);
    }).join(' ');
  }

  // Every field is read and its message shown: the five numbers, their
  // texts and the card as typed, or null where some field does not read,
  // with the focus on the first that does not where focusBad.
  function readCard(focusBad) {
    const numbers = [];
    let firstBad = null;
    for (const name of allFields) {
      const field = parts.module.readField(input(name).value);
      showMessage(name, field.message);
      if (field.message !== '' && firstBad === null) {
        firstBad = name;
      }
      numbers.push(field.value);
    }
    if (firstBad !== null) {
      if (focusBad) {
        input(firstBad).focus();
      }
      return null;
    }
    const texts = cardFields.map(function (name) {
      return input(name).value.trim();
    });
    return {
      numbers: numbers,
      texts: texts,
      card: texts.join(' '),
      margin: input('margin').value.trim(),
    };
  }

  function fillFields(texts, margin) {
    cardFields.forEach(function (name, i) {
      input(name).value = texts[i];
    });
    input('margin').value = margin;
    allFields.forEach(function (name) {
      showMessage(name, '');
    });
  }

  // The card read becomes the card shown; the record of the card shown is
  // kept for the same numbers, and the card just looked up for the fields
  // is not searched again.
  function show(card) {
    const before = shown;
    const same = before !== null && key(before.numbers) === key(card.numbers);
    if (same) {
      card.record = before.record;
      card.linesSeen = before.linesSeen;
    } else if (looked !== null && looked.key === key(card.numbers)) {
      card.record = looked.record;
    } else {
      card.record = parts.module.viewCard(card.numbers);
    }
    card.waiting = false;
    shown = card;
    cardLevel.textContent = card.record.levelLine;
    parts.round.show(shown);
    if (!same || before.card !== card.card || before.margin !== card.margin) {
      for (const listener of newCardListeners) {
        listener(shown);
      }
    }
  }

  // Solve: the card in the fields is shown, its lines uncovered; with Try
  // first, covered anew.
  function solve(focusBad) {
    const card = readCard(focusBad);
    if (card === null) {
      parts.results.clear();
      parts.tryFirst.view(null);
      return;
    }
    show(card);
    parts.tryFirst.cover();
    parts.results.show();
    setAddress();
  }

  // The choices in an address: once=1, pairs=1, ways=1, hide=1 where chosen.
  function setChoices(query) {
    for (const choice of choices) {
      if (choice.checked) {
        query.set(choice.id, '1');
      }
    }
  }

  // The address of what is shown. In Solve, the card as typed, so that the
  // link gives the same numbers to the last digit, and the choices; a card
  // in play that is not finished stays out of it until its lines are shown,
  // so that it does not give them away, and without a card shown it keeps the card it had. In
  // Play, play=1 with the card and the level, a challenge to share.
  function setAddress() {
    const current = new URLSearchParams(location.search);
    const query = new URLSearchParams();
    if (mode === 'play') {
      query.set('play', '1');
    }
    let card = current.get('card');
    let margin = current.get('margin');
    if (shown !== null) {
      const hidden = mode === 'solve' && parts.round.unfinished(shown) && !shown.linesSeen;
      card = hidden ? null : shown.card;
      margin = hidden ? null : shown.margin;
    }
    if (card !== null) {
      query.set('card', card);
    }
    if (margin !== null) {
      query.set('margin', margin);
    }
    if (mode === 'play') {
      query.set('level', level.value);
    } else {
      setChoices(query);
    }
    const search = query.toString();
    const address = (search === '' ? location.pathname : '?' + search) + location.hash;
    // A browser takes its time over a new address even where it is the
    // same: the same card dealt after another in Solve keeps it.
    if (search === location.search.replace(/^\?/, '')) {
      return;
    }
    try {
      history.replaceState(null, '', address);
    } catch (error) {
      // Some browsers refuse a new address for a page opened from a file;
      // the card is shown all the same.
    }
  }

  // ?card=3+3+8+8&margin=0.001&once=1: the numbers go into the fields in
  // turn; any beyond the fourth stay in the fourth field, where they are
  // reported. They are split where the console splits numbers, at its six
  // white-space characters (blank, tab, line feed, vertical tab, form feed,
  // carriage return), and nowhere else: a no-break space is part of a
  // number, which it makes no number, as it does in the console.
  // pairs=1, ways=1 and hide=1 are taken as once=1 is.
  function fillFromAddress(query) {
    for (const choice of choices) {
      choice.checked = query.get(choice.id) === '1';
    }
    if (!query.has('card')) {
      return false;
    }
    const numbers = query.get('card').replace(/^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g, '')
      .split(/[ \t\n\v\f\r]+/);
    cardFields.forEach(function (name, i) {
      const last = i === cardFields.length - 1;
      input(name).value = (last ? numbers.slice(i).join(' ') : numbers[i]) || '';
    });
    if (query.has('margin')) {
      input('margin').value = query.get('margin');
    }
    return true;
  }

  // A card of the numbers 1 to 13 of the level chosen: cards are drawn
  // until one has that level, each asked for its level alone, and the last
  // one drawn is searched for its record and shown. A card with no way has
  // no level; a drawn card that has a way is kept should no draw have the
  // level, which only a module that gives no levels would make happen. A
  // deal is of another card than the one shown: the same numbers in the
  // same order would be the same round, left as it stands.
  function drawCard() {
    const numbers = [0, 0, 0, 0, dealtMarginValue];
    let kept = null;
    for (let draw = 0; draw < 50000; draw++) {
      for (let i = 0; i < 4; i++) {
        numbers[i] = 1 + Math.floor(Math.random() * 13);
      }
      if (shown !== null && key(numbers) === key(shown.numbers)) {
        continue;
      }
      const drawn = parts.module.cardLevel(numbers);
      if (drawn !== '') {
        kept = numbers.slice();
      }
      if (drawn === level.value || (draw >= 5000 && kept !== null)) {
        break;
      }
    }
    return { numbers: kept, record: parts.module.viewCard(kept) };
  }

  // Deal a card or Next card: a card of the level in play. In Solve, its
  // lines wait for Solve, or with Try first the player answers.
  function deal() {
    const drawn = drawCard();
    const texts = drawn.numbers.slice(0, 4).map(String);
    fillFields(texts, dealtMargin);
    looked = { key: key(drawn.numbers), record: drawn.record };
    show({ numbers: drawn.numbers, texts: texts, card: texts.join(' '), margin: dealtMargin });
    parts.round.begin(shown);
    parts.tryFirst.cover();
    shown.waiting = !hide.checked;
    parts.results.show();
    setAddress();
    if (mode === 'solve' && hide.checked) {
      parts.answer.focus();
    }
  }

  // The record of the card in the fields, for a hint or a check in Solve:
  // the card shown's where the fields hold it, else looked up once; null
  // where a field does not read.
  function fieldsCard() {
    const card = readCard(true);
    if (card === null) {
      return null;
    }
    if (shown !== null && key(shown.numbers) === key(card.numbers)) {
      card.record = shown.record;
    } else {
      if (looked === null || looked.key !== key(card.numbers)) {
        looked = { key: key(card.numbers), record: parts.module.viewCard(card.numbers) };
      }
      card.record = looked.record;
    }
    return card;
  }

  // Play shows the card shown as tiles, and the card is then in play: the
  // card in the fields where they hold another one, else the card shown;
  // with neither, a card is dealt.
  function enterPlay() {
    const card = readCard(false);
    if (card !== null && (shown === null || key(card.numbers) !== key(shown.numbers))) {
      show(card);
    }
    if (shown === null) {
      deal();
      return;
    }
    // A card whose lines were shown comes into play as helped.
    parts.round.begin(shown);
    if (shown.linesSeen) {
      parts.round.help(shown);
    }
    setAddress();
  }

  // Solve shows the card shown as Solve shows a card: a card in play that
  // is not finished as a dealt card, its lines waiting.
  function enterSolve() {
    if (shown !== null) {
      fillFields(shown.texts, shown.margin);
      parts.tryFirst.cover();
      shown.waiting = parts.round.unfinished(shown) && !hide.checked && !shown.linesSeen;
    }
    parts.results.show();
    setAddress();
  }

  function setMode(next) {
    if (next === mode) {
      return;
    }
    mode = next;
    parts.modes.show(mode);
    if (mode === 'play') {
      enterPlay();
    } else {
      enterSolve();
    }
  }

  // What the parts of the play get: the module, the card shown and the
  // fields' card, the results to show again, and the round.
  function page(module) {
    return {
      module: module,
      mode: function () {
        return mode;
      },
      setMode: setMode,
      shown: function () {
        return shown;
      },
      // The card an answer or a hint is of: in Play the card shown, in
      // Solve the card in the fields, its messages shown; null where a
      // field does not read.
      cardOfPlay: function () {
        return mode === 'play' ? shown : fieldsCard();
      },
      // The card an answer is checked against: the same, without its record
      // (a check searches nothing).
      cardToCheck: function () {
        return mode === 'play' ? shown : readCard(true);
      },
      key: key,
      showResult: function () {
        parts.results.show();
      },
      focusResult: function () {
        parts.results.focus();
      },
      setAddress: setAddress,
      deal: deal,
      // listener(shown) when another card is shown.
      onNewCard: function (listener) {
        newCardListeners.push(listener);
      },
    };
  }

  // The address's keys: play=1 opens Play, with the link's card where it
  // has one; any of the keys of Solve (a card, a margin, the choices) opens
  // Solve as it always has; nothing opens Play with the card in play, or a
  // card dealt. level= chooses the level either way.
  function open() {
    const query = new URLSearchParams(location.search);
    if (['easy', 'medium', 'hard'].indexOf(query.get('level')) !== -1) {
      level.value = query.get('level');
      parts.round.setLevel(level.value);
    }
    const solveKeys = ['card', 'margin'].concat(choices.map(function (choice) {
      return choice.id;
    }));
    const play = query.get('play') === '1' || !solveKeys.some(function (name) {
      return query.has(name);
    });
    const linked = fillFromAddress(query);
    parts.results.showChoices();
    mode = play ? 'play' : 'solve';
    parts.modes.show(mode);
    if (!play) {
      if (linked) {
        solve(false);
      } else {
        input('first').focus();
      }
      return;
    }
    const kept = parts.round.cardInPlay();
    if (!linked && kept !== null && (!query.has('level') || kept.level === level.value)) {
      fillFields(kept.texts, kept.margin);
    } else if (!linked) {
      deal();
      return;
    }
    const card = readCard(false);
    if (card === null) {
      deal();
      return;
    }
    show(card);
    parts.round.begin(shown);
    setAddress();
  }

  function listen() {
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      solve(true);
    });
    dealButton.addEventListener('click', deal);
    nextButton.addEventListener('click', function () {
      deal();
      const first = document.querySelector('#tiles .tile');
      if (first !== null) {
        first.focus();
      }
    });
    level.addEventListener('change', function () {
      parts.round.setLevel(level.value);
      setAddress();
    });
  }

  function start(module) {
    parts = page(module);
    dealtMarginValue = module.readField(dealtMargin).value;
    parts.round = card24Round(parts);
    level.value = parts.round.level();
    parts.tryFirst = card24TryFirst(parts);
    parts.results = card24Results(parts);
    parts.answer = card24Answer(parts);
    card24Hints(parts);
    card24Tiles(parts);
    parts.modes = card24Modes(parts);
    listen();
    for (const button of [solveButton, dealButton, nextButton]) {
      button.disabled = false;
    }
    open();
    document.documentElement.setAttribute('data-card24', 'ready');
    document.dispatchEvent(new Event('card24-ready'));
  }

  // Compiled synchronously, the module has run by the time createCard24()
  // returns: the card from the link is solved while the page is read, before
  // its load event. A browser without WebAssembly, or one that refuses to
  // compile it here, throws instead.
  let module;
  try {
    module = createCard24();
    if (!module.calledRun) {
      throw new Error('the WebAssembly module did not start');
    }
  } catch (error) {
    document.getElementById('count').textContent = 'card24 cannot run in this browser: ' + error;
    document.documentElement.setAttribute('data-mode', 'solve');
    return;
  }
  start(module);
})();
