// The page's part: the fields, the link and the results. Reading a number
// and searching a card are the program's own code, in the WebAssembly
// module (card24_web.cpp); nothing here parses a number or writes a line.
// Three parts of their own, each in its file and put into this script
// before this one by the build, give the page its play: Try first
// (try_first.js), the player's answer (answer.js) and the hints (hints.js).
// Each gets from here the object that page() makes, and nothing else.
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
(function () {
  'use strict';
  const cardFields = ['first', 'second', 'third', 'fourth'];
  const allFields = cardFields.concat(['margin']);
  const form = document.getElementById('card');
  const solveButton = document.getElementById('solve');
  const dealButton = document.getElementById('deal');
  const once = document.getElementById('once');
  const onceWhy = document.getElementById('once-why');
  const pairs = document.getElementById('pairs');
  const ways = document.getElementById('ways');
  const hide = document.getElementById('hide');
  const solutions = document.getElementById('solutions');
  const count = document.getElementById('count');
  const note = document.getElementById('note');
  const pairsCount = document.getElementById('pairs-count');
  const waysCount = document.getElementById('ways-count');
  const waysMeaning = document.getElementById('ways-meaning');
  // The choices that a link carries, as NAME=1.
  const choices = [once, pairs, ways, hide];
  // The card last solved: its numbers, what the module gave for them and
  // its texts for the address; null when nothing is shown.
  let shown = null;
  // The parts of the page's play, and what is told them of a new card.
  let tryFirst = null;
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

  // A bracketed form, such as (a o b) o (c o d), is never broken across
  // lines.
  function unbroken(text) {
    const span = document.createElement('span');
    span.className = 'form';
    span.textContent = text;
    return span;
  }

  // A sentence of texts and forms (elements), as one fragment.
  function sentence() {
    const text = document.createDocumentFragment();
    text.append.apply(text, arguments);
    return text;
  }

  function solutionsWord(n) {
    return n === 1 ? '1 solution' : n + ' solutions';
  }

  // What a card without a way says, in every view, once all five
  // bracketings have been tried; the card as typed.
  function noWay(card) {
    return 'No way makes 24 from ' + card + ', in any bracketing.';
  }

  // Why nothing can count, where the margin lets no value count; else ''.
  function marginNote(module, margin) {
    const reach = module.marginReach(margin);
    if (reach === 'not positive') {
      return 'A margin of 0 or less lets nothing count, not even an exact 24.';
    }
    if (reach === 'too small') {
      return 'A margin this small lets nothing count, not even an exact 24: a value must lie ' +
        'strictly between 24 - margin and 24 + margin, and in double precision both of them ' +
        'come out as 24 itself. An exact 24 counts with a margin above 1.7763568394002505e-15.';
    }
    return '';
  }

  // With "each line once", every different line once, in the order in which
  // it first came, with how many times it came where that is more than once.
  function linesToShow(lines) {
    if (!once.checked) {
      return lines;
    }
    const times = new Map();
    for (const line of lines.split('\n')) {
      if (line !== '') {
        times.set(line, (times.get(line) || 0) + 1);
      }
    }
    let text = '';
    times.forEach(function (n, line) {
      text += n === 1 ? line + '\n' : line + '   (' + n + ' times)\n';
    });
    return text;
  }

  // Why a card has no line of the four forms: the margin, where the module
  // finds that it lets no value count; else, where the pairing form gives
  // lines, that they are what is shown, or an offer of them; else that no
  // bracketing makes 24. The note is text, or text with forms and the
  // offer's button.
  function emptyNote(module, numbers, result, card) {
    const margin = marginNote(module, numbers[4]);
    if (margin !== '') {
      return margin;
    }
    const pairCount = pairs.checked ? result.pairCount :
      module.searchCard(numbers, { pairs: true }).pairCount;
    if (pairCount === 0) {
      return noWay(card);
    }
    if (pairs.checked) {
      return sentence('The four forms give no solution for this card: the solutions shown ' +
        'are all of the form ', unbroken('(a o b) o (c o d)'), '.');
    }
    const offer = document.createElement('button');
    offer.type = 'button';
    offer.id = 'show-pairs';
    offer.className = 'secondary';
    offer.textContent = 'Show them';
    offer.addEventListener('click', function () {
      pairs.checked = true;
      pairs.dispatchEvent(new Event('change'));
      focusResult();
    });
    return sentence('The four forms give no solution for this card, but the form ',
      unbroken('(a o b) o (c o d)'), ' gives ' + solutionsWord(pairCount) + '. ', offer);
  }

  // With "each way once", every way by the first solution that makes it,
  // with how many solutions make it; else the lines, each once if so chosen.
  function textToShow(result) {
    if (!ways.checked) {
      return linesToShow(result.lines);
    }
    return result.ways.map(function (way) {
      return way.line + '   (' + solutionsWord(way.lines) + ')\n';
    }).join('');
  }

  function search(module, numbers) {
    return module.searchCard(numbers, { pairs: pairs.checked, ways: ways.checked });
  }

  // "Each line once" has nothing to do while each way is shown once.
  function showChoices() {
    once.disabled = ways.checked;
    onceWhy.hidden = !ways.checked;
  }

  // The result of the card last solved, as the choices show it; with Try
  // first, what that part shows in its place.
  function showResult(module) {
    clearShown();
    const covered = tryFirst.view(shown);
    if (covered !== null) {
      note.replaceChildren(covered);
      return;
    }
    const result = shown.result;
    showLines(textToShow(result));
    count.textContent = result.countLine;
    const found = result.count + (pairs.checked ? result.pairCount : 0);
    if (pairs.checked) {
      pairsCount.replaceChildren(sentence(result.pairCount +
        (result.pairCount === 1 ? ' more solution' : ' more solutions') + ' in the form ',
        unbroken('(a o b) o (c o d)'), '.'));
    }
    if (ways.checked && found > 0) {
      const n = result.ways.length;
      waysCount.textContent = (n === 1 ? '1 way' : n + ' different ways') +
        ' among these solutions.';
    }
    waysMeaning.hidden = !ways.checked || found === 0;
    note.replaceChildren(result.count === 0 ?
      emptyNote(module, shown.numbers, result, shown.card) : '');
  }

  // The focus on what is shown of a card: its lines, or where it has none,
  // the offer of the pairing form's.
  function focusResult() {
    if (solutions.textContent !== '') {
      solutions.focus();
    } else if (document.getElementById('show-pairs') !== null) {
      document.getElementById('show-pairs').focus();
    }
  }

  // The lines are the text of #solutions as the module gave them, one line
  // end each, so that its text and what a reader copies of it are the
  // console's lines (the style indents a long line's continuation).
  function showLines(text) {
    solutions.textContent = text;
  }

  // A selection that ends at the end of the last line copies that line's
  // line end too, which a browser leaves out of what it copies, as it does
  // a block's last line end; the rest is copied as it stands.
  function copyLines(event) {
    const selection = document.getSelection();
    if (selection === null || selection.rangeCount !== 1 ||
      !solutions.contains(selection.getRangeAt(0).commonAncestorContainer)) {
      return;
    }
    const range = selection.getRangeAt(0);
    const rest = document.createRange();
    rest.selectNodeContents(solutions);
    rest.setStart(range.endContainer, range.endOffset);
    const text = range.toString() + (rest.toString() === '\n' ? '\n' : '');
    if (text === '') {
      return;
    }
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
  }

  function clearShown() {
    solutions.textContent = '';
    count.textContent = '';
    pairsCount.textContent = '';
    waysCount.textContent = '';
    waysMeaning.hidden = true;
    note.textContent = '';
  }

  function clearResults() {
    clearShown();
    tryFirst.view(null);
    shown = null;
  }

  // Every field is read and its message shown: the five numbers and the
  // card as typed, or null where some field does not read, with the focus
  // on the first that does not where focusBad.
  function readCard(module, focusBad) {
    const numbers = [];
    let firstBad = null;
    for (const name of allFields) {
      const field = module.readField(input(name).value);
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
    return {
      numbers: numbers,
      card: cardFields.map(function (name) {
        return input(name).value.trim();
      }).join(' '),
      margin: input('margin').value.trim(),
    };
  }

  function tellNewCard() {
    for (const listener of newCardListeners) {
      listener();
    }
  }

  // The card is searched only when all five fields read.
  function solve(module, focusBad) {
    const card = readCard(module, focusBad);
    const before = shown;
    clearResults();
    if (card === null) {
      return;
    }
    card.result = search(module, card.numbers);
    shown = card;
    if (before === null || before.card !== card.card || before.margin !== card.margin) {
      tellNewCard();
    }
    tryFirst.cover();
    showResult(module);
    shareCard();
  }

  // The choices in an address: once=1, pairs=1, ways=1, hide=1 where chosen.
  function setChoices(query) {
    for (const choice of choices) {
      if (choice.checked) {
        query.set(choice.id, '1');
      }
    }
  }

  // The address of the card as typed, so that the link gives the same
  // numbers to the last digit, and of the choices.
  // Without a card shown, the address keeps the card it had.
  function shareCard() {
    const current = new URLSearchParams(location.search);
    const query = new URLSearchParams();
    const card = shown !== null ? shown.card : current.get('card');
    const margin = shown !== null ? shown.margin : current.get('margin');
    if (card !== null) {
      query.set('card', card);
    }
    if (margin !== null) {
      query.set('margin', margin);
    }
    setChoices(query);
    setAddress(query);
  }

  function setAddress(query) {
    const search = query.toString();
    try {
      history.replaceState(null, '', (search === '' ? location.pathname : '?' + search) +
        location.hash);
    } catch (error) {
      // Some browsers refuse a new address for a page opened from a file;
      // the card is solved all the same.
    }
  }

  // ?card=3+3+8+8&margin=0.001&once=1: the numbers go into the fields in
  // turn; any beyond the fourth stay in the fourth field, where they are
  // reported. They are split where the console splits numbers, at its six
  // white-space characters (blank, tab, line feed, vertical tab, form feed,
  // carriage return), and nowhere else: a no-break space is part of a
  // number, which it makes no number, as it does in the console.
  // pairs=1, ways=1 and hide=1 are taken as once=1 is.
  function fillFromAddress() {
    const query = new URLSearchParams(location.search);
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

  // Whether a card has a solution in the forms chosen: with the pairing
  // form, in any of the five.
  function solvable(module, numbers) {
    const result = module.searchCard(numbers, { pairs: pairs.checked });
    return result.count + (pairs.checked ? result.pairCount : 0) > 0;
  }

  // A card of the numbers 1 to 13 with at least one solution at the margin
  // 0.001, for practice: its lines wait until the player asks for them.
  // With Try first it is solved at once, which shows none of them, and the
  // player answers.
  function deal(module, answer) {
    const numbers = [0, 0, 0, 0, 0.001];
    do {
      for (let i = 0; i < 4; i++) {
        numbers[i] = 1 + Math.floor(Math.random() * 13);
      }
    } while (!solvable(module, numbers));
    allFields.forEach(function (name, i) {
      input(name).value = String(numbers[i]);
      showMessage(name, '');
    });
    if (hide.checked) {
      solve(module, false);
      answer.focus();
      return;
    }
    clearResults();
    tellNewCard();
    // The address no longer names a card, so that it does not give this
    // one's lines away.
    const query = new URLSearchParams();
    setChoices(query);
    setAddress(query);
    note.textContent = 'Dealt: ' + numbers.slice(0, 4).join(' ') + '. Solve shows its solutions.';
  }

  // What the parts of the play get: the module, the fields' reading, the
  // words the page says of a card, and the results to show again.
  function page(module) {
    return {
      module: module,
      // The card in the fields as Solve reads it, its messages shown.
      readCard: function () {
        return readCard(module, true);
      },
      // Why no way makes 24 from a card, once all five bracketings have
      // been tried: the margin, where it lets no value count, else the card.
      noWay: function (numbers, card) {
        return marginNote(module, numbers[4]) || noWay(card);
      },
      showResult: function () {
        if (shown !== null) {
          showResult(module);
        }
      },
      focusResult: focusResult,
      shareCard: shareCard,
      // listener() when another card is solved or dealt.
      onNewCard: function (listener) {
        newCardListeners.push(listener);
      },
    };
  }

  function start(module) {
    const parts = page(module);
    tryFirst = card24TryFirst(parts);
    const answer = card24Answer(parts);
    card24Hints(parts);
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      solve(module, true);
    });
    document.addEventListener('copy', copyLines);
    dealButton.addEventListener('click', function () {
      deal(module, answer);
    });
    once.addEventListener('change', function () {
      if (shown !== null) {
        showResult(module);
      }
      shareCard();
    });
    // The card shown is searched again for the choices, as it was read.
    for (const choice of [pairs, ways]) {
      choice.addEventListener('change', function () {
        showChoices();
        if (shown !== null) {
          shown.result = search(module, shown.numbers);
          showResult(module);
        }
        shareCard();
      });
    }
    solveButton.disabled = false;
    dealButton.disabled = false;
    const linked = fillFromAddress();
    showChoices();
    if (linked) {
      solve(module, false);
    } else {
      input('first').focus();
    }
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
    count.textContent = 'card24 cannot run in this browser: ' + error;
    return;
  }
  start(module);
})();
