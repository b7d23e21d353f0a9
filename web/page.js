// The page's part: the fields, the link and the results. Reading a number
// and searching a card are the program's own code, in the WebAssembly
// module (card24_web.cpp); nothing here parses a number or writes a line.
//
// Hooks that stay: the lines are the text of #solutions, the count line that
// of #count, a field's message that of #<field>-error, and what the page
// adds about a result or a dealt card that of #note; once the module has
// started, <html> carries data-card24="ready" and the document gets the
// event card24-ready, both before the page's load event.
'use strict';

(function () {
  const cardFields = ['first', 'second', 'third', 'fourth'];
  const allFields = cardFields.concat(['margin']);
  const form = document.getElementById('card');
  const solveButton = document.getElementById('solve');
  const dealButton = document.getElementById('deal');
  const once = document.getElementById('once');
  const solutions = document.getElementById('solutions');
  const count = document.getElementById('count');
  const note = document.getElementById('note');
  // The lines of the card last solved, as the module gave them, and the
  // texts of that card for its address; null when nothing is shown.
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
  // margin, where the module finds that it lets no value count, else the
  // bracketings, for a card of whole numbers.
  function emptyNote(module, numbers) {
    const reach = module.marginReach(numbers[4]);
    if (reach === 'not positive') {
      return 'A margin of 0 or less lets nothing count, not even an exact 24.';
    }
    if (reach === 'too small') {
      return 'A margin this small lets nothing count, not even an exact 24: a value must lie ' +
        'strictly between 24 - margin and 24 + margin, and in double precision both of them ' +
        'come out as 24 itself. An exact 24 counts with a margin above 1.7763568394002505e-15.';
    }
    if (!numbers.slice(0, 4).every(Number.isInteger)) {
      return '';
    }
    return 'card24 tries four forms of brackets: ((a o b) o c) o d, (a o (b o c)) o d, ' +
      'a o ((b o c) o d) and a o (b o (c o d)). A card that makes 24 only as ' +
      '(a o b) o (c o d), such as 1 1 1 11 with (1 + 1) * (1 + 11), has no line here.';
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
    const result = module.searchCard(numbers);
    shown = {
      lines: result.lines,
      card: cardFields.map(function (name) {
        return input(name).value.trim();
      }).join(' '),
      margin: input('margin').value.trim(),
    };
    showLines(linesToShow(result.lines));
    count.textContent = result.count + ' solutions were found.';
    note.textContent = result.count === 0 ? emptyNote(module, numbers) : '';
    shareCard();
    return null;
  }

  // The address of the card as typed, so that the link gives the same
  // numbers to the last digit, and of the choice of each line once.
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
    if (once.checked) {
      query.set('once', '1');
    }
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
  function fillFromAddress() {
    const query = new URLSearchParams(location.search);
    once.checked = query.get('once') === '1';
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
    if (once.checked) {
      query.set('once', '1');
    }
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
        showLines(linesToShow(shown.lines));
      }
      shareCard();
    });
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
