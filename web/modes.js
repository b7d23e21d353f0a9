// The two modes, Play and Solve, switched by #mode-play and #mode-solve and
// shown on <html> as data-mode, which the style reads: Play shows the
// tiles, Solve the fields and the lines. The verdict stands where the
// answer is made: under the tiles in Play, under the typed answer in Solve,
// so that it is read where it is seen; the level stands beside the button
// that deals.
function card24Modes(page) {
  'use strict';
  const buttons = {
    play: document.getElementById('mode-play'),
    solve: document.getElementById('mode-solve'),
  };
  const verdict = document.getElementById('verdict');
  const playPlace = document.getElementById('step-note');
  const solvePlace = document.getElementById('answer-why');
  // The level, which Next card deals in Play and Deal a card in Solve,
  // stands beside the button that deals.
  const levelPick = document.getElementById('level-pick');

  Object.keys(buttons).forEach(function (mode) {
    buttons[mode].addEventListener('click', function () {
      page.setMode(mode);
    });
    buttons[mode].disabled = false;
  });

  return {
    show: function (mode) {
      document.documentElement.setAttribute('data-mode', mode);
      Object.keys(buttons).forEach(function (name) {
        buttons[name].setAttribute('aria-pressed', name === mode ? 'true' : 'false');
      });
      (mode === 'play' ? playPlace : solvePlace).after(verdict);
      document.getElementById(mode === 'play' ? 'next' : 'deal').before(levelPick);
    },
  };
}
