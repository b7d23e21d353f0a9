// Try first: with #hide chosen, a card that is solved, linked or dealt
// shows none of its solutions, only what its record's Try first sentence
// says of it (whether it makes 24, and in how many different ways among the
// lines that #reveal will show), until #reveal shows them. The page asks
// view() before it shows a card's results.
function card24TryFirst(page) {
  'use strict';
  const hide = document.getElementById('hide');
  const pairs = document.getElementById('pairs');
  const reveal = document.getElementById('reveal');
  // Whether the solutions of the card shown have been asked for; each card
  // solved, and the choice made again, hides them anew.
  let revealed = false;

  hide.addEventListener('change', function () {
    revealed = false;
    page.showResult();
    page.setAddress();
  });
  reveal.addEventListener('click', function () {
    revealed = true;
    page.showResult();
    page.setAddress();
    page.focusResult();
  });

  return {
    // A card solved anew: its solutions are hidden again.
    cover: function () {
      revealed = false;
    },
    // The sentence that stands in the place of the results of the card
    // shown, or null where they are shown (and where no card is shown).
    view: function (shown) {
      if (shown === null || !hide.checked || revealed) {
        reveal.hidden = true;
        return null;
      }
      const record = shown.record;
      reveal.hidden = record.count + record.pairCount === 0;
      return pairs.checked ? record.tryFirstPairs : record.tryFirst;
    },
  };
}
