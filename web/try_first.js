// Try first: with #hide chosen, a card that is solved, linked or dealt
// shows none of its solutions, only whether it makes 24 and in how many
// different ways over all five bracketings, until #reveal shows them. The
// page asks view() before it shows a card's results.
function card24TryFirst(page) {
  'use strict';
  const hide = document.getElementById('hide');
  const reveal = document.getElementById('reveal');
  // Whether the solutions of the card shown have been asked for; each card
  // solved, and the choice made again, hides them anew.
  let revealed = false;

  hide.addEventListener('change', function () {
    revealed = false;
    page.showResult();
    page.shareCard();
  });
  reveal.addEventListener('click', function () {
    revealed = true;
    page.showResult();
    page.focusResult();
  });

  // How many different ways make 24 from the card, in any of the five
  // bracketings: the ways of the four forms' solutions and the pairing
  // form's together, as the module groups them.
  function wayCount(numbers) {
    return page.module.searchCard(numbers, { pairs: true, ways: true }).ways.length;
  }

  return {
    // A card solved anew: its solutions are hidden again.
    cover: function () {
      revealed = false;
    },
    // What stands in the place of the results of the card shown, a text,
    // or null where they are shown (and where no card is shown).
    view: function (shown) {
      if (shown === null || !hide.checked || revealed) {
        reveal.hidden = true;
        return null;
      }
      const n = wayCount(shown.numbers);
      reveal.hidden = n === 0;
      // A margin that lets no value count leaves no way either.
      if (n === 0) {
        return page.noWay(shown.numbers, shown.card);
      }
      return shown.card + ' makes 24, in ' + (n === 1 ? '1 way' : n + ' different ways') +
        ' over all five bracketings.';
    },
  };
}
