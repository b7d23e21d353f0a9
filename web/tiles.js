// The tiles: the card's numbers as buttons (.tile in #tiles), which the
// player combines two at a time by tapping a number, an operator and
// another number; the new number (module.combine, play/tiles.h) takes the
// place of the second, and the first's place is left empty. The tile
// chosen is pressed (aria-pressed), and tapping it again lets it go. #undo
// takes the last step back, #reset brings back the card's four numbers.
// #built is what has been built, each number made so far as its
// expression; when one number is left, its expression is judged as a typed
// answer is, on the card's own values, and on a right answer the focus
// moves to #next. On a keyboard, Tab and Enter work the buttons, and the
// keys of the operators choose one.
function card24Tiles(page) {
  'use strict';
  const box = document.getElementById('tiles');
  const built = document.getElementById('built');
  const stepNote = document.getElementById('step-note');
  const undoButton = document.getElementById('undo');
  const resetButton = document.getElementById('reset');
  const operators = [
    { op: '+', button: document.getElementById('op-add') },
    { op: '-', button: document.getElementById('op-subtract') },
    { op: '*', button: document.getElementById('op-multiply') },
    { op: '/', button: document.getElementById('op-divide') },
  ];
  // The card shown and its four tiles; the places as they are now, each a
  // tile or null, and as they were before each step.
  let card = null;
  let start = [];
  let places = [];
  let steps = [];
  // The place chosen (or -1) and the operator chosen (or null).
  let chosen = -1;
  let operator = null;

  function left() {
    return places.filter(function (tile) {
      return tile !== null;
    });
  }

  function press(button, pressed) {
    button.setAttribute('aria-pressed', pressed ? 'true' : 'false');
  }

  function showOperators() {
    for (const o of operators) {
      press(o.button, o.op === operator);
      if (chosen === -1) {
        o.button.setAttribute('aria-disabled', 'true');
      } else {
        o.button.removeAttribute('aria-disabled');
      }
    }
  }

  // The places as buttons; an empty place keeps its room, so that no tile
  // moves under the player's finger.
  function show(focus) {
    const children = places.map(function (tile, i) {
      if (tile === null) {
        const gap = document.createElement('span');
        gap.className = 'tile-gap';
        return gap;
      }
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'tile';
      button.textContent = tile.text;
      button.setAttribute('data-value', tile.text);
      press(button, i === chosen);
      button.addEventListener('click', function () {
        tap(i);
      });
      return button;
    });
    box.replaceChildren.apply(box, children);
    built.textContent = places.filter(function (tile) {
      return tile !== null && tile.compound;
    }).map(function (tile) {
      return tile.expression;
    }).join(', ');
    showOperators();
    setDisabled(undoButton, steps.length === 0);
    setDisabled(resetButton, steps.length === 0);
    if (focus !== undefined && children[focus] instanceof HTMLButtonElement) {
      children[focus].focus();
    }
  }

  function setDisabled(button, off) {
    if (off) {
      button.setAttribute('aria-disabled', 'true');
    } else {
      button.removeAttribute('aria-disabled');
    }
  }

  function choose(i) {
    chosen = i;
    operator = null;
  }

  function tap(i) {
    stepNote.textContent = '';
    if (left().length === 1) {
      return;
    }
    let made = false;
    if (chosen !== -1 && operator !== null && chosen !== i) {
      made = combine(chosen, i);
    } else {
      choose(chosen === i ? -1 : i);
    }
    show(i);
    if (made && left().length === 1 && page.answer.judge(places[i].expression, card).right) {
      document.getElementById('next').focus();
    }
  }

  // The step, and whether it was taken: it is refused, with the module's
  // word, where it divides by zero, and the tile chosen stays chosen.
  function combine(from, into) {
    const made = page.module.combine(places[from], places[into], operator);
    if (made.refused !== undefined) {
      stepNote.textContent = made.refused;
      operator = null;
      return false;
    }
    steps.push(places.slice());
    places[into] = made;
    places[from] = null;
    choose(-1);
    return true;
  }

  function load(shown) {
    card = shown;
    start = shown === null ? [] : shown.texts.map(function (text, i) {
      return page.module.tile(text, shown.numbers[i]);
    });
    places = start.slice();
    steps = [];
    stepNote.textContent = '';
    choose(-1);
    show();
  }

  // A step taken back leaves its verdict behind.
  function back(to) {
    stepNote.textContent = '';
    if (left().length === 1) {
      page.answer.clear();
    }
    places = to;
    choose(-1);
    show();
  }

  for (const o of operators) {
    o.button.addEventListener('click', function () {
      stepNote.textContent = '';
      if (chosen === -1) {
        return;
      }
      operator = operator === o.op ? null : o.op;
      showOperators();
    });
  }
  undoButton.addEventListener('click', function () {
    if (steps.length > 0) {
      back(steps.pop());
    }
  });
  resetButton.addEventListener('click', function () {
    if (steps.length > 0) {
      steps = [];
      back(start.slice());
    }
  });
  // From the keyboard, with the focus on a tile or an operator: + - * x /
  // choose the operator, Escape lets the chosen tile go.
  const keys = { '+': 0, '-': 1, '*': 2, 'x': 2, 'X': 2, '/': 3 };
  document.addEventListener('keydown', function (event) {
    const target = event.target;
    if (!(target instanceof Element) || target.closest('#tiles, .ops') === null ||
      event.ctrlKey || event.metaKey || event.altKey) {
      return;
    }
    if (event.key === 'Escape' && chosen !== -1) {
      event.preventDefault();
      choose(-1);
      show(Array.prototype.indexOf.call(box.children, target));
    } else if (keys[event.key] !== undefined) {
      event.preventDefault();
      operators[keys[event.key]].button.click();
    }
  });
  page.onNewCard(load);
}
