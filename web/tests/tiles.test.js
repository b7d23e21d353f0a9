// Play in Chromium, as a player uses it on a phone or a keyboard: the two
// modes and the links that open them, the tiles and their steps, a deal of
// each level, the round's score kept in the browser, and what a player
// who stumbles is shown. What the module says (the tiles' numbers, the
// verdicts, the levels) is the C++'s, tested there; a few cards stand here.
'use strict';

const assert = require('node:assert/strict');
const { tabTest } = require('./support/browser_tests');
const {
  openAt, setView, Phone, typeInto, pressKey, clickOn, tapTile, tileSteps, belowFirstScreen,
  accessibilityFaults, accessibleOf,
} = require('./support/browser');

const StorageKey = 'card24.round';

// The tiles in their places, each its data-value, with * where it is
// chosen; an empty place as '_'.
async function tilesOf(tab) {
  return tab.evaluate(() => [...document.getElementById('tiles').children].map((place) =>
    place.classList.contains('tile') ?
      place.getAttribute('data-value') + (place.getAttribute('aria-pressed') === 'true' ? '*' : '') :
      '_').join(' '));
}

async function playOf(tab) {
  return tab.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      mode: document.documentElement.getAttribute('data-mode'),
      built: text('built'),
      stepNote: text('step-note'),
      verdict: text('verdict'),
      judged: document.getElementById('verdict').getAttribute('data-verdict'),
      level: text('card-level'),
      score: ['solved', 'streak', 'best'].map((id) => Number(text(id))),
      median: text('median'),
      scoreNote: text('score-note'),
      focus: document.activeElement === null ? '' : document.activeElement.id,
      answer: document.getElementById('answer').value,
      hints: text('hints'),
      search: location.search,
    };
  });
}

const ThreeThreeEightEight = [['8', '/', '3'], ['3', '-', '8/3'], ['8', '/', '1/3']];

tabTest('the bare address opens Play with a dealt card; tiles, operators and verdict on the ' +
  'first screen of a phone, and the card in view while the answer is typed', async (tab) => {
  for (const height of [844, 500]) {
    await setView(tab, { width: Phone.width, height, scheme: 'light' });
    await openAt(tab, '');
    const shown = await playOf(tab);
    assert.equal(shown.mode, 'play');
    const tiles = (await tilesOf(tab)).split(' ');
    assert.equal(tiles.length, 4);
    assert.ok(tiles.every((value) => /^([1-9]|1[0-3])$/.test(value)), tiles.join(' '));
    assert.match(shown.level, /^(easy|medium|hard): /);
    assert.deepEqual(await belowFirstScreen(tab, ['tiles', 'op-add', 'op-subtract',
      'op-multiply', 'op-divide', 'verdict']), [], 'at 390 x ' + height);
    // The answer at the foot of the window, as a phone's keyboard leaves it.
    const inView = await tab.evaluate(() => {
      document.getElementById('answer').focus();
      const answer = document.getElementById('answer').getBoundingClientRect();
      scrollBy(0, answer.bottom - innerHeight + 4);
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      return [box('tiles').top >= 0 && box('tiles').bottom <= box('answer').top,
        box('answer').bottom <= innerHeight];
    });
    assert.deepEqual(inView, [true, true], 'the card and the answer at 390 x ' + height);
  }
  // Quick taps neither zoom nor select; every control is 44 px or more.
  const small = await tab.evaluate(() => {
    const faults = [];
    for (const tile of document.querySelectorAll('.tile, .op')) {
      const style = getComputedStyle(tile);
      if (style.touchAction !== 'manipulation' || style.userSelect !== 'none') {
        faults.push(tile.id || tile.textContent);
      }
    }
    for (const control of document.querySelectorAll('button, input, select, summary')) {
      const box = (control.type === 'checkbox' ? control.closest('label') : control)
        .getBoundingClientRect();
      if (box.width > 0 && (box.width < 44 || box.height < 44)) {
        faults.push((control.id || control.textContent) + ' ' + box.width + 'x' + box.height);
      }
    }
    return faults;
  });
  assert.deepEqual(small, []);
});

tabTest('3 3 8 8 by the tiles: 8/3, 1/3, then 24, right, counted, kept across a reload and ' +
  'cleared', async (tab) => {
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001');
  assert.equal(await tilesOf(tab), '3 3 8 8');
  await tapTile(tab, '8');
  assert.equal(await tilesOf(tab), '3 3 8* 8');
  assert.equal((await accessibleOf(tab, 'op-divide')).name, '\u00f7');
  await clickOn(tab, 'op-divide');
  await tapTile(tab, '3');
  assert.deepEqual([await tilesOf(tab), (await playOf(tab)).built], ['8/3 3 _ 8', '8 / 3']);
  await clickOn(tab, 'undo');
  assert.deepEqual([await tilesOf(tab), (await playOf(tab)).built], ['3 3 8 8', '']);
  const before = (await playOf(tab)).score;
  await tileSteps(tab, ThreeThreeEightEight);
  let shown = await playOf(tab);
  assert.equal(await tilesOf(tab), '24 _ _ _');
  assert.deepEqual([shown.built, shown.judged, shown.verdict, shown.focus],
    ['8 / (3 - (8 / 3))', 'right', '8 / (3 - (8 / 3)) \u2014 Right: it makes 24.', 'next']);
  assert.deepEqual(shown.score, [before[0] + 1, before[1] + 1, Math.max(before[2], before[1] + 1)]);
  assert.match(shown.median, /^\d+:\d\d$/);
  await tab.reload({ waitUntil: 'load' });
  assert.deepEqual((await playOf(tab)).score, shown.score);
  await clickOn(tab, 'clear-score');
  shown = await playOf(tab);
  assert.deepEqual([shown.score, shown.median], [[0, 0, 0], '\u2013']);
  await tab.reload({ waitUntil: 'load' });
  assert.deepEqual((await playOf(tab)).score, [0, 0, 0]);
});

tabTest('a chosen tile lets go when tapped again, a division by zero is refused, Reset ' +
  'brings back the card, and the margin judges the last tile', async (tab) => {
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001');
  await tapTile(tab, '3');
  await tapTile(tab, '3');
  assert.equal(await tilesOf(tab), '3 3 8 8');
  await tileSteps(tab, [['3', '-', '3', 1]]);
  await tapTile(tab, '8');
  await clickOn(tab, 'op-divide');
  await tapTile(tab, '0');
  const shown = await playOf(tab);
  assert.equal(await tilesOf(tab), '_ 0 8* 8');
  assert.match(shown.stepNote, /dividing by 0/);
  await clickOn(tab, 'reset');
  assert.deepEqual([await tilesOf(tab), (await playOf(tab)).built, (await playOf(tab)).stepNote],
    ['3 3 8 8', '', '']);
  // Where the card's numbers are not all whole, the lines' numbers.
  await openAt(tab, 'play=1&card=1.5+-2+7+10&margin=0.001');
  await tileSteps(tab, [['1.5', '/', '7']]);
  assert.deepEqual([await tilesOf(tab), (await playOf(tab)).built],
    ['_ -2 0.214286 10', '1.5 / 7']);
  // The tile shows 24, but at the margin 0 nothing counts.
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0');
  await tileSteps(tab, ThreeThreeEightEight);
  assert.deepEqual([await tilesOf(tab), (await playOf(tab)).judged], ['24 _ _ _', 'wrong']);
});

tabTest('the keyboard alone plays a card: Tab, Enter, an operator\'s key', async (tab) => {
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001');
  const order = [];
  for (let i = 0; i < 15; i++) {
    await tab.keyboard.press('Tab');
    order.push(await tab.evaluate(() => document.activeElement.id ||
      document.activeElement.className + ' ' + document.activeElement.textContent));
  }
  assert.deepEqual(order, ['mode-play', 'mode-solve', 'tile 3', 'tile 3', 'tile 8', 'tile 8',
    'op-add', 'op-subtract', 'op-multiply', 'op-divide', 'undo', 'reset', 'level', 'next',
    'answer']);
  const focused = () => tab.evaluate(() => document.activeElement.textContent);
  const shiftTab = async () => {
    await tab.keyboard.down('Shift');
    await tab.keyboard.press('Tab');
    await tab.keyboard.up('Shift');
  };
  await tab.focus('#tiles .tile:nth-child(3)');
  await tab.keyboard.press('Enter');
  await tab.keyboard.type('/');
  await shiftTab();
  await tab.keyboard.press('Enter');
  assert.deepEqual([await tilesOf(tab), await focused()], ['3 8/3 _ 8', '8/3']);
  await shiftTab();
  await tab.keyboard.press('Space');
  await tab.keyboard.type('-');
  await tab.keyboard.press('Tab');
  await tab.keyboard.press('Enter');
  await tab.keyboard.press('Tab');
  await tab.keyboard.press('Enter');
  await tab.keyboard.press('Escape');
  assert.equal(await tilesOf(tab), '_ 1/3 _ 8');
  await tab.keyboard.press('Enter');
  await tab.keyboard.type('/');
  await shiftTab();
  await tab.keyboard.press('Enter');
  const shown = await playOf(tab);
  assert.deepEqual([shown.built, shown.judged, shown.focus], ['8 / (3 - (8 / 3))', 'right',
    'next']);
});

tabTest('fifty deals of each level give cards of that level, and each starts clean',
  async (tab) => {
  for (const level of ['easy', 'medium', 'hard']) {
    await openAt(tab, 'level=' + level);
    const faults = [];
    for (let i = 0; i < 50; i++) {
      if (i % 10 === 0) {
        await typeInto(tab, 'answer', '1+2');
        await tab.keyboard.press('Enter');
        await pressKey(tab, 'hint');
      }
      await clickOn(tab, 'next');
      const shown = await playOf(tab);
      if (!shown.level.startsWith(level + ': ') || shown.answer !== '' || shown.verdict !== '' ||
        shown.hints !== '' || shown.built !== '') {
        faults.push(JSON.stringify(shown));
      }
    }
    assert.deepEqual(faults, [], level);
    assert.equal(await tab.$eval('#level', (select) => select.value), level);
  }
});

tabTest('the links of Solve open Solve, play=1 opens Play, and the modes share the card',
  async (tab) => {
  for (const query of ['card=3+3+8+8&margin=0.001', 'hide=1', 'once=1', 'pairs=1', 'ways=1',
    'card=4+7+8+8&ways=1']) {
    await openAt(tab, query);
    assert.equal((await playOf(tab)).mode, 'solve', query);
  }
  await openAt(tab, 'card=3+3+8+8&margin=0.001&play=1');
  let shown = await playOf(tab);
  assert.deepEqual([shown.mode, await tilesOf(tab), shown.level.split(':')[0]],
    ['play', '3 3 8 8', 'hard']);
  assert.deepEqual(await accessibleOf(tab, 'mode-play'),
    { role: 'button', name: 'Play', live: 'off' });
  // Solve shows the card in play as a dealt card: its lines wait for Solve,
  // and the address does not give them away.
  await clickOn(tab, 'mode-solve');
  shown = await tab.evaluate(() => [document.documentElement.getAttribute('data-mode'),
    document.getElementById('fourth').value, document.getElementById('solutions').textContent,
    location.search]);
  assert.deepEqual(shown, ['solve', '8', '', '']);
  // Another card solved in Solve is the one Play then shows.
  await tab.evaluate(() => {
    ['1', '2', '3', '4'].forEach((n, i) => {
      document.getElementById(['first', 'second', 'third', 'fourth'][i]).value = n;
    });
    document.getElementById('solve').click();
  });
  await clickOn(tab, 'mode-play');
  assert.deepEqual([(await playOf(tab)).mode, await tilesOf(tab)], ['play', '1 2 3 4']);
  assert.match((await playOf(tab)).search, /^\?play=1&card=1\+2\+3\+4&margin=0\.001&level=/);
});

tabTest('the round: a hint is help and ends the streak, a wrong try does not, a card left ' +
  'unsolved is skipped', async (tab) => {
  const answer = async (text) => {
    await typeInto(tab, 'answer', text);
    await tab.keyboard.press('Enter');
  };
  const hard = async () => tab.evaluate(() => document.querySelector(
    '#score-table tr[data-level="hard"]').textContent);
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001');
  await clickOn(tab, 'clear-score');
  await answer('8*3*3');
  assert.equal((await playOf(tab)).judged, 'wrong');
  await answer('8/(3-8/3)');
  await openAt(tab, 'play=1&card=1+5+5+5&margin=0.001');
  await tileSteps(tab, [['1', '/', '5'], ['5', '-', '1/5'], ['5', '*', '24/5']]);
  assert.deepEqual((await playOf(tab)).score, [2, 2, 2]);
  await openAt(tab, 'play=1&card=3+3+7+7&margin=0.001');
  await pressKey(tab, 'hint');
  assert.deepEqual((await playOf(tab)).score, [2, 0, 2]);
  await answer('7*(3+3/7)');
  assert.deepEqual([(await playOf(tab)).judged, (await playOf(tab)).score], ['right', [2, 0, 2]]);
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001&level=hard');
  await clickOn(tab, 'next');
  await clickOn(tab, 'next');
  // Solved, solved with help, skipped, streak, best.
  assert.match(await hard(), /^hard21202\d+:\d\d$/);
  const stored = JSON.parse(await tab.evaluate((key) => localStorage.getItem(key), StorageKey));
  assert.deepEqual([stored.version, stored.levels.hard.solved, stored.levels.hard.helped,
    stored.levels.hard.times.length, stored.card.state], [1, 2, 1, 2, 'playing']);
});

tabTest('the timer stops while the page is hidden, and the card in play stays for the next ' +
  'visit', async (tab) => {
  await openAt(tab, '');
  const tiles = await tilesOf(tab);
  const elapsed = async () => {
    await tab.evaluate(() => dispatchEvent(new Event('pagehide')));
    return tab.evaluate((key) => JSON.parse(localStorage.getItem(key)).card.elapsed, StorageKey);
  };
  await new Promise((resolve) => setTimeout(resolve, 600));
  await tab.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const atHiding = await elapsed();
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.ok(atHiding >= 500 && (await elapsed()) === atHiding, String(atHiding));
  await openAt(tab, '');
  assert.equal(await tilesOf(tab), tiles);
});

tabTest('where the browser keeps nothing, the round counts for the visit and says so; a ' +
  'value the page did not write is set aside', async (tab) => {
  // First a value of another form, then no storage at all, each put in
  // place before the page's scripts by a script of the driver's that goes
  // with the next document.
  const aside = await tab.evaluateOnNewDocument((key) => {
    localStorage.setItem(key, '{"version":1,"level":"easy","levels":{}}');
  }, StorageKey);
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001');
  await tab.removeScriptToEvaluateOnNewDocument(aside.identifier);
  let shown = await playOf(tab);
  assert.match(shown.scoreNote, /not written by this page: it is set aside, under card24\.round\.aside/);
  assert.deepEqual([shown.score, await tab.evaluate((key) => localStorage.getItem(key + '.aside'),
    StorageKey)], [[0, 0, 0], '{"version":1,"level":"easy","levels":{}}']);
  await tab.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get: () => { throw new DOMException('blocked', 'SecurityError'); },
    });
  });
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001');
  await tileSteps(tab, ThreeThreeEightEight);
  shown = await playOf(tab);
  assert.deepEqual([shown.judged, shown.score], ['right', [1, 1, 1]]);
  assert.match(shown.scoreNote, /keeps nothing for this page: the score counts for this visit only/);
});

tabTest('an answer that is not an expression is written back with its place marked, cut ' +
  'after 200 characters', async (tab) => {
  // The page marks what the module's verdict marks: here, a mark given
  // in place of the module's, to try a point, a character beyond the
  // basic plane and a place past the cut.
  await tab.evaluateOnNewDocument(() => {
    let made;
    Object.defineProperty(window, 'createCard24', {
      configurable: true,
      get: () => made,
      set: (create) => {
        made = () => {
          const module = create();
          const checkAnswer = module.checkAnswer;
          module.checkAnswer = (text, numbers) => Object.assign(checkAnswer(text, numbers),
            window.givenMark === undefined ? {} : { mark: window.givenMark });
          return module;
        };
      },
    });
  });
  await openAt(tab, 'card=3+3+8+8&margin=0.001');
  const writtenBack = async (text, mark) => {
    await tab.evaluate((given) => { window.givenMark = given; }, mark);
    await typeInto(tab, 'answer', text);
    await tab.keyboard.press('Enter');
    return tab.$eval('#verdict .typed', (typed) => typed.innerHTML);
  };
  const long = 'x'.repeat(300);
  for (const [text, mark, html] of [
    ['(8/(3-8/3)', [0, 1], '<mark>(</mark>8/(3-8/3)'],
    ['(8/(3-8/3)', [10, 10], '(8/(3-8/3)<mark class="point"></mark>'],
    ['8\u00f7\ud83d\ude003', [2, 3], '8\u00f7<mark>\ud83d\ude00</mark>3'],
    [long, [0, 1], '<mark>x</mark>' + 'x'.repeat(199) + '\u2026'],
    [long, [250, 251], '\u2026' + 'x'.repeat(150) + '<mark>x</mark>' + 'x'.repeat(49)],
    [long, null, 'x'.repeat(200) + '\u2026'],
  ]) {
    assert.equal(await writtenBack(text, mark), html, JSON.stringify(mark));
  }
  assert.deepEqual(await accessibilityFaults(tab), []);
});
