// The player's answer: an expression typed into #answer, or built with the
// tiles, is judged by the module (module.checkAnswer) for the card of the
// play, and its verdict, with the answer written back as text, goes to
// #verdict. Where the answer is not an expression, the place where its
// reading stops is marked in what is written back. A right answer of the
// card in play counts in the round.
function card24Answer(page) {
  'use strict';
  const form = document.getElementById('play');
  const answer = document.getElementById('answer');
  const verdict = document.getElementById('verdict');
  const checkButton = document.getElementById('check');
  // What is written back of an answer: this many characters at most, an
  // ellipsis for the rest.
  const writtenBack = 200;

  function clear() {
    verdict.textContent = '';
    verdict.removeAttribute('data-verdict');
  }

  // The characters from to to of the answer (code points, as the module
  // counts them), those of mark marked, and an ellipsis where some are
  // left out. from == to in mark marks a point, shown as a mark of no
  // text. Whatever was typed is a text node here, never markup.
  function writeBack(text, mark) {
    const chars = Array.from(text);
    let from = 0;
    if (mark !== null && mark[1] > writtenBack) {
      from = Math.max(0, Math.min(mark[0] - writtenBack / 2, chars.length - writtenBack));
    }
    const to = Math.min(chars.length, from + writtenBack);
    const typed = document.createElement('span');
    typed.className = 'typed';
    if (from > 0) {
      typed.append('\u2026');
    }
    if (mark === null) {
      typed.append(chars.slice(from, to).join(''));
    } else {
      const start = Math.min(Math.max(mark[0], from), to);
      const end = Math.min(Math.max(mark[1], start), to);
      const marked = document.createElement('mark');
      marked.textContent = chars.slice(start, end).join('');
      if (start === end) {
        marked.className = 'point';
      }
      typed.append(chars.slice(from, start).join(''), marked, chars.slice(end, to).join(''));
    }
    if (to < chars.length) {
      typed.append('\u2026');
    }
    return typed;
  }

  // Judges text for the card and shows the verdict; a right answer of the
  // card in play counts, and in Play the focus goes on to the next card.
  function judge(text, card) {
    const judged = page.module.checkAnswer(text, card.numbers);
    clear();
    verdict.setAttribute('data-verdict', judged.right ? 'right' : 'wrong');
    if (text.trim() !== '') {
      verdict.append(writeBack(text, judged.mark), ' \u2014 ');
    }
    verdict.append(judged.verdict);
    if (judged.right) {
      page.round.right(card);
    }
    return judged;
  }

  function check() {
    const card = page.cardToCheck();
    clear();
    if (card === null) {
      verdict.textContent = 'An answer is checked against the card in the fields: each of ' +
        'them needs a number first.';
      return;
    }
    if (judge(answer.value, card).right && page.mode() === 'play') {
      document.getElementById('next').focus();
    }
  }

  form.addEventListener('submit', function (event) {
    event.preventDefault();
    check();
  });
  // A new card starts with nothing of the last one's answer.
  page.onNewCard(function () {
    clear();
    answer.value = '';
  });
  checkButton.disabled = false;

  return {
    judge: judge,
    clear: clear,
    focus: function () {
      answer.focus();
    },
  };
}
