// The page's part: the fields, the link and the results. Reading a number
// and searching a card are the program's own code, in the WebAssembly
// module (card24_web.cpp); nothing here parses a number or writes a line.
//
// Hooks that stay: the lines are the text of #solutions, the count line that
// of #count, the pairing form's count that of #pairs-count and the number of
// ways that of #ways-count, a field's message that of #<field>-error, and
// what the page adds about a result or a dealt card that of #note; once the
// module has started, <html> carries data-card24="ready" and the document
// gets the event card24-ready, both before the page's load event.
'use strict';

(function () {
  const cardFields = ['first', 'second', 'third', 'fourth'];
  const allFields = cardFields.concat(['margin']);
  const form = document.getElementById('card');
  const solveButton = document.getElementById('solve');
  const dealButton = document.getElementById('deal');
  const once = document.getElementById('once');
  const pairs = document.getElementById('pairs');
  const ways = document.getElementById('ways');
  const solutions = document.getElementById('solutions');
  const count = document.getElementById('count');
  const note = document.getElementById('note');
  const pairsCount = document.getElementById('pairs-count');
  const waysCount = document.getElementById('ways-count');
  // The card last solved: its numbers, what the module gave for them and
  // its texts for the address; null when nothing is shown.
  let shown = null;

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

  // Why a card has no line, where the reason is not plain to see: the
  // margin, where the module finds that it lets no value count; else, where
  // the pairing form gives lines, that they are what is shown, or an offer
  // of them; else the bracketings, for a card of whole numbers. The note is
  // text, or text with the offer's button.
  function emptyNote(module, numbers, result) {
    const reach = module.marginReach(numbers[4]);
    if (reach === 'not positive') {
      return 'A margin of 0 or less lets nothing count, not even an exact 24.';
    }
    if (reach === 'too small') {
      return 'A margin this small lets nothing count, not even an exact 24: a value must lie ' +
        'strictly between 24 - margin and 24 + margin, and in double precision both of them ' +
        'come out as 24 itself. An exact 24 counts with a margin above 1.7763568394002505e-15.';
    }
    if (pairs.checked) {
      // No word on the form that has just been tried, where it gave nothing.
      return result.pairCount > 0 ? 'The four forms give no line for this card: the lines ' +
        'shown are all of the form (a o b) o (c o d).' : '';
    }
    const pairCount = module.searchCard(numbers, { pairs: true }).pairCount;
    if (pairCount > 0) {
      const offer = document.createElement('button');
      offer.type = 'button';
      offer.id = 'show-pairs';
      offer.className = 'secondary';
      offer.textContent = 'Show them';
      offer.addEventListener('click', function () {
        pairs.checked = true;
        pairs.dispatchEvent(new Event('change'));
      });
      const text = document.createDocumentFragment();
      text.append('The four forms give no line for this card, but the form (a o b) o (c o d) ' +
        'gives ' + pairCount + '. ', offer);
      return text;
    }
    if (!numbers.slice(0, 4).every(Number.isInteger)) {
      return '';
    }
    return 'card24 tries four forms of brackets: ((a o b) o c) o d, (a o (b o c)) o d, ' +
      'a o ((b o c) o d) and a o (b o (c o d)). A card that makes 24 only as ' +
      '(a o b) o (c o d), such as 1 1 1 11 with (1 + 1) * (1 + 11), has no line here.';
  }

  // With "each way once", every way by the first line that makes it, with
  // how many lines make it; else the lines, each once if so chosen.
  function textToShow(result) {
    if (!ways.checked) {
      return linesToShow(result.lines);
    }
    return result.ways.map(function (way) {
      return way.line + '   (' + way.lines + (way.lines === 1 ? ' line)\n' : ' lines)\n');
    }).join('');
  }

  function search(module, numbers) {
    return module.searchCard(numbers, { pairs: pairs.checked, ways: ways.checked });
  }

  // The result of the card last solved, as the choices show it.
  function showResult(module) {
    const result = shown.result;
    showLines(textToShow(result));
    count.textContent = result.countLine;
    pairsCount.textContent = pairs.checked ?
      result.pairCount + ' more in the form (a o b) o (c o d).' : '';
    waysCount.textContent = ways.checked ?
      (result.ways.length === 1 ? '1 way' : result.ways.length + ' different ways') +
        ' in these lines.' : '';
    note.replaceChildren(result.count === 0 ? emptyNote(module, shown.numbers, result) : '');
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

  function clearResults() {
    solutions.textContent = '';
    count.textContent = '';
    pairsCount.textContent = '';
    waysCount.textContent = '';
    note.textContent = '';
    shown = null;
  }

  // Every field is read and its message shown; the card is searched only
  // when all five read.
  function solve(module) {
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
    clearResults();
    if (firstBad !== null) {
      return firstBad;
    }
    shown = {
      numbers: numbers,
      result: search(module, numbers),
      card: cardFields.map(function (name) {
        return input(name).value.trim();
      }).join(' '),
      margin: input('margin').value.trim(),
    };
    showResult(module);
    shareCard();
    return null;
  }

  // The choices in an address: once=1, pairs=1, ways=1 where chosen.
  function setChoices(query) {
    for (const choice of [once, pairs, ways]) {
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
  // pairs=1 and ways=1 are taken as once=1 is.
  function fillFromAddress() {
    const query = new URLSearchParams(location.search);
    for (const choice of [once, pairs, ways]) {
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

  // A card of the numbers 1 to 13 with at least one line at the margin
  // 0.001, for practice: its lines wait until the player asks for them.
  function deal(module) {
    const numbers = [0, 0, 0, 0, 0.001];
    do {
      for (let i = 0; i < 4; i++) {
        numbers[i] = 1 + Math.floor(Math.random() * 13);
      }
    } while (module.searchCard(numbers).count === 0);
    allFields.forEach(function (name, i) {
      input(name).value = String(numbers[i]);
      showMessage(name, '');
    });
    clearResults();
    // The address no longer names a card, so that it does not give this
    // one's lines away.
    const query = new URLSearchParams();
    setChoices(query);
    setAddress(query);
    note.textContent = 'Dealt: ' + numbers.slice(0, 4).join(' ') + '. Solve shows its lines.';
  }

  function start(module) {
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      const firstBad = solve(module);
      if (firstBad !== null) {
        input(firstBad).focus();
      }
    });
    document.addEventListener('copy', copyLines);
    dealButton.addEventListener('click', function () {
      deal(module);
    });
    once.addEventListener('change', function () {
      if (shown !== null) {
        showLines(textToShow(shown.result));
      }
      shareCard();
    });
    // The card shown is searched again for the choices, as it was read.
    for (const choice of [pairs, ways]) {
      choice.addEventListener('change', function () {
        if (shown !== null) {
          shown.result = search(module, shown.numbers);
          showResult(module);
        }
        shareCard();
      });
    }
    solveButton.disabled = false;
    dealButton.disabled = false;
    if (fillFromAddress()) {
      solve(module);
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
