// The hints: each press of #hint shows one more step of the first way of
// the card in play, from its record (record.hint), and the last is the
// whole solution; where it has none, the record's hintNone says why. #hints
// is a log: each step is added as a line of its own, which a screen reader
// reads alone. A hint of the card in play is help.
function card24Hints(page) {
  'use strict';
  const button = document.getElementById('hint');
  const hints = document.getElementById('hints');
  // The card the steps shown are of, by its key, and how many are shown.
  let card = null;
  let given = 0;

  function clear() {
    card = null;
    given = 0;
    hints.textContent = '';
    button.removeAttribute('aria-disabled');
  }

  function more() {
    const read = page.cardOfPlay();
    if (read === null) {
      clear();
      return;
    }
    const steps = read.record.hint;
    if (card !== page.key(read.numbers)) {
      clear();
      card = page.key(read.numbers);
      if (steps.length === 0) {
        hints.textContent = read.record.hintNone + '\n';
        button.setAttribute('aria-disabled', 'true');
        return;
      }
    }
    if (given < steps.length) {
      hints.append(steps[given] + '\n');
      given += 1;
      page.round.help(read);
    }
    if (given === steps.length) {
      button.setAttribute('aria-disabled', 'true');
    }
  }

  button.addEventListener('click', more);
  page.onNewCard(clear);
  button.disabled = false;
}
