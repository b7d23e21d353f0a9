// The page's part: the fields, the link and the results. Reading a number
// and searching a card are the program's own code, in the WebAssembly
// module (card24_web.cpp); nothing here parses a number or writes a line.
//
// Hooks that stay: the lines are the text of #solutions, the count line that
// of #count, a field's message that of #<field>-error; once the module has
// started, <html> carries data-card24="ready" and the document gets the
// event card24-ready.
'use strict';

(function () {
  const cardFields = ['first', 'second', 'third', 'fourth'];
  const allFields = cardFields.concat(['margin']);
  const form = document.getElementById('card');
  const button = document.getElementById('solve');
  const solutions = document.getElementById('solutions');
  const count = document.getElementById('count');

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

  // Text goes into the module's memory, and what the module gives back
  // comes out of it, through the module's own helpers.
  function readField(module, text) {
    const size = module.lengthBytesUTF8(text) + 1;
    const textAddress = module._malloc(size);
    const valueAddress = module._malloc(8);
    module.stringToUTF8(text, textAddress, size);
    const message = module.UTF8ToString(module._card24ReadField(textAddress, valueAddress));
    const value = module.getValue(valueAddress, 'double');
    module._free(valueAddress);
    module._free(textAddress);
    return { message: message, value: value };
  }

  function searchCard(module, numbers) {
    const countAddress = module._malloc(4);
    const lines = module.UTF8ToString(module._card24Solve(numbers[0], numbers[1], numbers[2],
      numbers[3], numbers[4], countAddress));
    const found = module.getValue(countAddress, 'i32');
    module._free(countAddress);
    return { lines: lines, count: found };
  }

  // Every field is read and its message shown; the card is searched only
  // when all five read.
  function solve(module) {
    const numbers = [];
    let firstBad = null;
    for (const name of allFields) {
      const field = readField(module, input(name).value);
      showMessage(name, field.message);
      if (field.message !== '' && firstBad === null) {
        firstBad = name;
      }
      numbers.push(field.value);
    }
    if (firstBad !== null) {
      solutions.textContent = '';
      count.textContent = '';
      return firstBad;
    }
    const result = searchCard(module, numbers);
    solutions.textContent = result.lines;
    count.textContent = result.count + ' solutions were found.';
    shareCard();
    return null;
  }

  // The address of the card as typed, so that the link gives the same
  // numbers to the last digit.
  function shareCard() {
    const query = new URLSearchParams();
    query.set('card', cardFields.map(function (name) {
      return input(name).value.trim();
    }).join(' '));
    query.set('margin', input('margin').value.trim());
    try {
      history.replaceState(null, '', '?' + query.toString() + location.hash);
    } catch (error) {
      // Some browsers refuse a new address for a page opened from a file;
      // the card is solved all the same.
    }
  }

  // ?card=3+3+8+8&margin=0.001: the numbers go into the fields in turn; any
  // beyond the fourth stay in the fourth field, where they are reported.
  function fillFromAddress() {
    const query = new URLSearchParams(location.search);
    if (!query.has('card')) {
      return false;
    }
    const numbers = query.get('card').trim().split(/\s+/);
    cardFields.forEach(function (name, i) {
      const last = i === cardFields.length - 1;
      input(name).value = (last ? numbers.slice(i).join(' ') : numbers[i]) || '';
    });
    if (query.has('margin')) {
      input('margin').value = query.get('margin');
    }
    return true;
  }

  function start(module) {
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      const firstBad = solve(module);
      if (firstBad !== null) {
        input(firstBad).focus();
      }
    });
    button.disabled = false;
    if (fillFromAddress()) {
      solve(module);
    } else {
      input('first').focus();
    }
    document.documentElement.setAttribute('data-card24', 'ready');
    document.dispatchEvent(new Event('card24-ready'));
  }

  // A browser without WebAssembly stops the module before its promise.
  function failed(error) {
    count.textContent = 'card24 cannot run in this browser: ' + error;
  }
  try {
    createCard24().then(start, failed);
  } catch (error) {
    failed(error);
  }
})();
