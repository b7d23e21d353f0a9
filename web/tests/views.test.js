// Every state the page reaches, in Solve and in Play, at a desktop's and a
// phone's width (and a phone's with its keyboard up), in both colour
// schemes: axe-core finds no fault of WCAG 2.1 at levels A and AA (text
// and its background among them), nothing is wider than the window, and
// what a player needs first is on the first screen. The screenshots that
// CI keeps are taken here.
'use strict';

const assert = require('node:assert/strict');
const { tabTest } = require('./support/browser_tests');
const {
  openAt, setView, Desktop, Phone, typeInto, pressKey, clickOn, tapTile, tileSteps, overflows,
  belowFirstScreen, screenshot, accessibilityFaults,
} = require('./support/browser');

// A phone with its keyboard up leaves this much of the window: there the
// first screen of Play is kept, where the player types an answer below the
// card, and not that of Solve.
const PhoneTyping = { name: 'phone with its keyboard up', width: 390, height: 500,
  keyboardUp: true };

// What a person needs first, on the first screen before any scrolling: in
// an empty Solve the card's fields and buttons, in Play the tiles, the
// operators and the verdict.
const SolveFirst = ['first', 'second', 'third', 'fourth', 'margin', 'solve', 'deal'];
const PlayFirst = ['tiles', 'op-add', 'op-subtract', 'op-multiply', 'op-divide', 'verdict'];

const Challenge = 'play=1&card=3+3+8+8&margin=0.001';
const ThreeThreeEightEight = [['8', '/', '3'], ['3', '-', '8/3'], ['8', '/', '1/3']];

async function answer(tab, text) {
  await typeInto(tab, 'answer', text);
  await tab.keyboard.press('Enter');
}

// Where a state's steps could miss it, they check that they reached it,
// so that what is judged is the state named.
async function expectText(tab, selector, pattern) {
  const text = await tab.$eval(selector, (element) => element.textContent);
  assert.match(text, pattern, selector);
}

// The states, each reached from a link by a player's steps; firstScreen,
// where given, is what must then be on the first screen.
const States = [
  { name: 'no card', query: 'margin=0.001', firstScreen: SolveFirst },
  { name: 'the lines', query: 'card=3+3+8+8&margin=0.001' },
  { name: 'each line once', query: 'card=3+3+8+8&margin=0.001&once=1' },
  { name: 'the pairing form', query: 'card=1+2+3+4&margin=0.001&pairs=1' },
  { name: 'the ways', query: 'card=4+7+8+8&margin=0.001&ways=1&once=1' },
  { name: 'the offer of the pairing form', query: 'card=1+1+1+11&margin=0.001' },
  { name: 'fields that do not read', query: 'card=1e400+abc+3+4&margin=0.001' },
  { name: 'a margin that lets nothing count', query: 'card=3+3+8+8&margin=0' },
  { name: 'lines too long for a phone',
    query: 'card=0.000012345678+0.000012345678+24+1&margin=0.001' },
  { name: 'a dealt card', query: 'margin=0.001', steps: (tab) => clickOn(tab, 'deal') },
  { name: 'Try first, the hints and a wrong verdict', query: 'card=3+3+8+8&margin=0.001&hide=1',
    steps: async (tab) => {
      await pressKey(tab, 'hint');
      await answer(tab, '8*3*3');
    } },
  { name: 'revealed, every hint and a right verdict', query: 'card=3+3+8+8&margin=0.001&hide=1',
    steps: async (tab) => {
      await pressKey(tab, 'reveal');
      for (let i = 0; i < 3; i++) {
        await pressKey(tab, 'hint');
      }
      await answer(tab, '8/(3-8/3)');
    } },
  { name: 'an answer for a field that does not read', query: 'card=3+3+8+x&margin=0.001',
    steps: (tab) => answer(tab, '8/(3-8/3)') },
  { name: 'the card in play, in Solve', query: Challenge,
    steps: async (tab) => {
      await clickOn(tab, 'mode-solve');
      await expectText(tab, '#note', /3 3 8 8/);
    } },
  { name: 'Play, a dealt card', query: '', firstScreen: PlayFirst,
    steps: (tab) => expectText(tab, '#card-level', /^(easy|medium|hard): /) },
  { name: 'Play, a tile chosen', query: Challenge, firstScreen: PlayFirst,
    steps: (tab) => tapTile(tab, '8') },
  { name: 'Play, a step made and an operator chosen', query: Challenge, firstScreen: PlayFirst,
    steps: async (tab) => {
      await tileSteps(tab, ThreeThreeEightEight.slice(0, 1));
      await tapTile(tab, '3');
      await clickOn(tab, 'op-subtract');
      await expectText(tab, '#built', /^8 \/ 3$/);
    } },
  { name: 'Play, a step refused', query: Challenge, firstScreen: PlayFirst,
    steps: async (tab) => {
      await tileSteps(tab, [['3', '-', '3', 1], ['8', '/', '0']]);
      await expectText(tab, '#step-note', /./);
    } },
  { name: 'Play, right by the tiles', query: Challenge, firstScreen: PlayFirst,
    steps: async (tab) => {
      await tileSteps(tab, ThreeThreeEightEight);
      await expectText(tab, '#solved', /^1$/);
    } },
  { name: 'Play, wrong by the tiles', query: Challenge, firstScreen: PlayFirst,
    steps: async (tab) => {
      await tileSteps(tab, [['3', '+', '3', 1], ['8', '+', '8', 1], ['6', '+', '16']]);
      await expectText(tab, '#verdict', /./);
    } },
  { name: 'Play, a typed answer that is no expression, marked', query: Challenge,
    firstScreen: PlayFirst,
    steps: async (tab) => {
      await answer(tab, '(8/(3-8/3)');
      await expectText(tab, '#verdict mark', /^\($/);
    } },
  { name: 'Play, a typed answer right', query: Challenge, firstScreen: PlayFirst,
    steps: (tab) => answer(tab, '8/(3-8/3)') },
  { name: 'Play, every hint', query: Challenge, firstScreen: PlayFirst,
    steps: async (tab) => {
      for (let i = 0; i < 3; i++) {
        await pressKey(tab, 'hint');
      }
    } },
  { name: 'Play, the score of every level', query: Challenge,
    steps: async (tab) => {
      await tileSteps(tab, ThreeThreeEightEight);
      await tab.click('.score summary');
      await expectText(tab, '#score-table tr[data-level="hard"]', /^hard1/);
    } },
  { name: 'Play, a stored score set aside', query: Challenge,
    steps: async (tab) => {
      const stored = await tab.evaluateOnNewDocument(() => {
        localStorage.setItem('card24.round', '{"version":1,"levels":[]}');
      });
      await tab.reload({ waitUntil: 'load' });
      await tab.removeScriptToEvaluateOnNewDocument(stored.identifier);
      await expectText(tab, '#score-note', /./);
    } },
];

// The screenshots kept: the view and the state of each.
const Shots = {
  'desktop': ['desktop', 'light', 'the lines'],
  'desktop-dark': ['desktop', 'dark', 'the pairing form'],
  'phone': ['phone', 'light', 'the lines'],
  'phone-dark': ['phone', 'dark', 'lines too long for a phone'],
  'phone-empty': ['phone', 'light', 'the offer of the pairing form'],
  'phone-errors': ['phone', 'light', 'fields that do not read'],
  'phone-play': ['phone', 'light', 'Play, a step made and an operator chosen'],
  'desktop-play-dark': ['desktop', 'dark', 'Play, right by the tiles'],
};

// Each new document of the tab starts with no score kept, so that each
// state is what its own steps make it.
async function clearEachDocument(tab) {
  await tab.evaluateOnNewDocument(() => {
    localStorage.removeItem('card24.round');
  });
}

for (const size of [Desktop, Phone, PhoneTyping]) {
  for (const scheme of ['light', 'dark']) {
    tabTest(`every state at ${size.name} width (${size.width}x${size.height}), ${scheme}`,
      async (tab) => {
        await setView(tab, { ...size, scheme });
        await clearEachDocument(tab);
        const faults = [];
        for (const state of States) {
          await openAt(tab, state.query);
          if (state.steps) {
            await state.steps(tab);
          }
          if (state.firstScreen && (state.firstScreen === PlayFirst || !size.keyboardUp)) {
            const below = await belowFirstScreen(tab, state.firstScreen);
            if (below.length !== 0) {
              faults.push(state.name + ': below the first screen: ' + below.join(', '));
            }
          }
          for (const fault of await accessibilityFaults(tab)) {
            faults.push(state.name + ': ' + fault);
          }
          for (const wide of await overflows(tab)) {
            faults.push(state.name + ': wider than the window: ' + wide);
          }
          for (const [shot, [sizeName, shotScheme, stateName]] of Object.entries(Shots)) {
            if (sizeName === size.name && shotScheme === scheme && stateName === state.name) {
              await screenshot(tab, shot);
            }
          }
        }
        assert.deepEqual(faults, []);
      }, { seconds: 200 });
  }
}

// A bracketed form reads as one piece: on the narrowest phone, none breaks
// across lines.
tabTest('no bracketed form breaks across lines at 320 pixels', async (tab) => {
  await setView(tab, { width: 320, height: 700, scheme: 'light' });
  for (const query of ['card=1+1+1+11&margin=0.001', 'card=5+5+5+5&margin=0.001&pairs=1']) {
    await openAt(tab, query);
    const broken = await tab.evaluate(() => [...document.querySelectorAll('.form')]
      .filter((form) => form.getClientRects().length > 1 ||
        form.getBoundingClientRect().height > 40)
      .map((form) => form.textContent));
    assert.deepEqual(broken, [], query);
    assert.deepEqual(await overflows(tab), [], query);
  }
});
