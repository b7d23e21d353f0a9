// The hints: each press of #hint shows one more step of the first way that
// the module finds for the card in the fields (module.hintSteps), and the
// last is the whole solution. #hints is a log: each step is added as a
// line of its own, which a screen reader reads alone.
function card24Hints(page) {
  'use strict';
  const button = document.getElementById('hint');
  const hints = document.getElementById('hints');
  // The card the steps are of, as read, its steps and how many are shown.
  let card = null;
  let steps = [];
  let given = 0;

  function clear() {
    card = null;
    steps = [];
    given = 0;
    hints.textContent = '';
    button.removeAttribute('aria-disabled');
  }

  // The same card to the last bit of each number, -0 apart from 0.
  function key(numbers) {
    return numbers.map(function (n) {
      return Object.is(n, -0) ? '-0' : String(n);
    }).join(' ');
  }

  function more() {
    const read = page.readCard();
    if (read === null) {
      clear();
      return;
    }
    if (card === null || key(read.numbers) !== card) {
      clear();
      card = key(read.numbers);
      steps = page.module.hintSteps(read.numbers);
      if (steps.length === 0) {
        hints.textContent = page.noWay(read.numbers, read.card) + '\n';
        button.setAttribute('aria-disabled', 'true');
        return;
      }
    }
    if (given < steps.length) {
      hints.append(steps[given] + '\n');
      given += 1;
    }
    if (given === steps.length) {
      button.setAttribute('aria-disabled', 'true');
    }
  }

  button.addEventListener('click', more);
  page.onNewCard(clear);
  button.disabled = false;
}
