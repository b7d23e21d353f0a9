// The player's answer: an expression typed into #answer is judged by the
// module for the card in the fields, on #check or Enter, and its verdict,
// with what was typed written back as text, goes to #verdict.
function card24Answer(page) {
  'use strict';
  const form = document.getElementById('play');
  const answer = document.getElementById('answer');
  const verdict = document.getElementById('verdict');
  const checkButton = document.getElementById('check');

  function clear() {
    verdict.textContent = '';
    verdict.removeAttribute('data-verdict');
  }

  // Whatever was typed is a text node here, never markup.
  function check() {
    const card = page.readCard();
    clear();
    if (card === null) {
      verdict.textContent = 'An answer is checked against the card in the fields: each of ' +
        'them needs a number first.';
      return;
    }
    const judged = page.module.checkAnswer(answer.value, card.numbers);
    const typed = document.createElement('span');
    typed.className = 'typed';
    typed.textContent = answer.value;
    verdict.setAttribute('data-verdict', judged.right ? 'right' : 'wrong');
    if (answer.value.trim() !== '') {
      verdict.append(typed, ' \u2014 ');
    }
    verdict.append(judged.message);
  }

  form.addEventListener('submit', function (event) {
    event.preventDefault();
    check();
  });
  page.onNewCard(clear);
  checkButton.disabled = false;

  return {
    focus: function () {
      answer.focus();
    },
  };
}
