// Every state the page reaches, at a desktop's and a phone's width, in
// both colour schemes: axe-core finds no fault of WCAG 2.1 at levels A and
// AA (text and its background among them), nothing is wider than the
// window, and the card's controls are on the first screen. The screenshots
// that CI keeps are taken here.
'use strict';

const assert = require('node:assert/strict');
const { tabTest } = require('./support/browser_tests');
const {
  openAt, setView, Desktop, Phone, typeInto, pressKey, clickOn, overflows, belowFirstScreen,
  screenshot, accessibilityFaults,
} = require('./support/browser');

// The states, each reached from a link by a player's steps.
const States = [
  { name: 'no card', query: '' },
  { name: 'the lines', query: 'card=3+3+8+8&margin=0.001' },
  { name: 'each line once', query: 'card=3+3+8+8&margin=0.001&once=1' },
  { name: 'the pairing form', query: 'card=1+2+3+4&margin=0.001&pairs=1' },
  { name: 'the ways', query: 'card=4+7+8+8&margin=0.001&ways=1&once=1' },
  { name: 'the offer of the pairing form', query: 'card=1+1+1+11&margin=0.001' },
  { name: 'fields that do not read', query: 'card=1e400+abc+3+4&margin=0.001' },
  { name: 'a margin that lets nothing count', query: 'card=3+3+8+8&margin=0' },
  { name: 'lines too long for a phone',
    query: 'card=0.000012345678+0.000012345678+24+1&margin=0.001' },
  { name: 'a dealt card', query: '', steps: (tab) => clickOn(tab, 'deal') },
  { name: 'Try first, the hints and a wrong verdict', query: 'card=3+3+8+8&margin=0.001&hide=1',
    steps: async (tab) => {
      await pressKey(tab, 'hint');
      await typeInto(tab, 'answer', '8*3*3');
      await tab.keyboard.press('Enter');
    } },
  { name: 'revealed, every hint and a right verdict', query: 'card=3+3+8+8&margin=0.001&hide=1',
    steps: async (tab) => {
      await pressKey(tab, 'reveal');
      for (let i = 0; i < 3; i++) {
        await pressKey(tab, 'hint');
      }
      await typeInto(tab, 'answer', '8/(3-8/3)');
      await tab.keyboard.press('Enter');
    } },
  { name: 'an answer for a field that does not read', query: 'card=3+3+8+x&margin=0.001',
    steps: async (tab) => {
      await typeInto(tab, 'answer', '8/(3-8/3)');
      await tab.keyboard.press('Enter');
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
  'phone-play': ['phone', 'light', 'Try first, the hints and a wrong verdict'],
  'desktop-play-dark': ['desktop', 'dark', 'revealed, every hint and a right verdict'],
};

// What a person needs first, on the first screen before any scrolling.
const FirstScreen = ['first', 'second', 'third', 'fourth', 'margin', 'solve', 'deal'];

for (const size of [Desktop, Phone]) {
  for (const scheme of ['light', 'dark']) {
    tabTest(`every state at ${size.name} width (${size.width}x${size.height}), ${scheme}`,
      async (tab) => {
        await setView(tab, { ...size, scheme });
        const faults = [];
        for (const state of States) {
          await openAt(tab, state.query);
          if (state.name === 'no card') {
            const below = await belowFirstScreen(tab, FirstScreen);
            if (below.length !== 0) {
              faults.push('below the first screen: ' + below.join(', '));
            }
          }
          if (state.steps) {
            await state.steps(tab);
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
      }, { seconds: 180 });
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
