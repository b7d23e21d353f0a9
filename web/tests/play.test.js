// The page's play in Chromium, as a player uses it: Try first and its
// reveal, an answer checked by the button or by Enter, the hints step by
// step, a round dealt, and what assistive technology is told of each. The
// verdicts and the hints themselves are the C++'s, tested there; a few
// stand here, written out.
'use strict';

const assert = require('node:assert/strict');
const { tabTest } = require('./support/browser_tests');
const {
  openAt, shownOf, addressOf, fillCard, typeInto, pressKey, clickOn, accessibleOf,
} = require('./support/browser');

const ThreeThreeEightEight = '8 / (3 - (8 / 3)) = 24\n'.repeat(4);
const TryThreeThreeEightEight = '3 3 8 8 makes 24, in 1 way.';
const NoWay = 'No way makes 24 from 1 1 1 1, in any bracketing.';

tabTest('Try first hides the solutions until #reveal shows them', async (tab) => {
  await openAt(tab, 'card=3+3+8+8&margin=0.001&hide=1');
  let shown = await shownOf(tab);
  assert.deepEqual([shown.solutions, shown.count, shown.note, shown.reveal],
    ['', '', TryThreeThreeEightEight, true]);
  await pressKey(tab, 'reveal');
  shown = await shownOf(tab);
  assert.deepEqual([shown.solutions, shown.count, shown.focus, shown.reveal, addressOf(shown)],
    [ThreeThreeEightEight, '4 solutions were found.', 'solutions', false,
      'card=3 3 8 8&margin=0.001&hide=1']);
  // Solved again, the card is hidden again; Try first off shows it.
  await clickOn(tab, 'solve');
  assert.equal((await shownOf(tab)).solutions, '');
  await clickOn(tab, 'hide');
  shown = await shownOf(tab);
  assert.deepEqual([shown.solutions, addressOf(shown)],
    [ThreeThreeEightEight, 'card=3 3 8 8&margin=0.001']);
});

tabTest('a card without a way says so in every view, with nothing to reveal', async (tab) => {
  for (const choices of ['', '&once=1', '&pairs=1', '&ways=1', '&pairs=1&ways=1', '&hide=1']) {
    await openAt(tab, 'card=1+1+1+1&margin=0.001' + choices);
    const shown = await shownOf(tab);
    assert.deepEqual([shown.note, shown.waysCount, shown.reveal], [NoWay, '', false],
      choices || 'no choice');
  }
});

// Each answer by #check or by Enter in #answer, the verdict with the text
// as typed before it.
tabTest('an answer is checked by #check and by Enter, against the card in the fields',
  async (tab) => {
    await openAt(tab, 'card=3+3+8+8&margin=0.001');
    for (const [how, text, judged, says] of [
      ['check', '8/(3-8/3)', 'right', 'Right: it makes 24.'],
      ['Enter', '8*3*3', 'wrong', '8 is left out'],
      ['Enter', '8 \u00f7 (3 \u2212 8 \u00f7 3)', 'right', 'Right: it makes 24.'],
    ]) {
      await typeInto(tab, 'answer', text);
      if (how === 'check') {
        await clickOn(tab, 'check');
      } else {
        await tab.keyboard.press('Enter');
      }
      const shown = await shownOf(tab);
      assert.equal(shown.judged, judged, text);
      assert.ok(shown.verdict.startsWith(text + ' \u2014 ') && shown.verdict.includes(says),
        shown.verdict);
    }
    // Markup typed is text, shown as typed: the only elements in the
    // verdict are the page's own, the answer and the mark that the module
    // puts on its first character.
    await typeInto(tab, 'answer', '<b>8</b>/(3-8/3)');
    await tab.keyboard.press('Enter');
    assert.deepEqual(await tab.evaluate(() => [
      [...document.querySelectorAll('#verdict *')].map((element) => element.localName),
      document.querySelector('#verdict .typed').innerHTML]),
    [['span', 'mark'], '<mark>&lt;</mark>b&gt;8&lt;/b&gt;/(3-8/3)']);
    // A card in the fields that does not read: the field's message, the
    // focus on it, and no verdict.
    await fillCard(tab, ['3', '3', '8', 'x', '0.001']);
    await typeInto(tab, 'answer', '8/(3-8/3)');
    await tab.keyboard.press('Enter');
    const shown = await shownOf(tab);
    assert.deepEqual([shown.judged, shown.invalid, shown.focus], [null, ['fourth'], 'fourth']);
    // Another card solved clears the verdict.
    await fillCard(tab, ['1', '1', '1', '11', '0.001']);
    await typeInto(tab, 'answer', '(1+1)*(1+11)');
    await tab.keyboard.press('Enter');
    assert.equal((await shownOf(tab)).judged, 'right');
    await clickOn(tab, 'solve');
    assert.deepEqual([(await shownOf(tab)).verdict, (await shownOf(tab)).judged], ['', null]);
  });

tabTest('#hint shows one more step at each press, for the card in the fields', async (tab) => {
  await openAt(tab, 'card=3+3+8+8&margin=0.001');
  const steps = ['8 / 3 = 2.66667\n', '3 - 2.66667 = 0.333333\n', '8 / (3 - (8 / 3)) = 24\n'];
  const hintAfterPress = async () => {
    await pressKey(tab, 'hint');
    return tab.evaluate(() => [document.getElementById('hints').textContent,
      document.getElementById('hint').getAttribute('aria-disabled')]);
  };
  for (let n = 1; n <= 3; n++) {
    assert.deepEqual(await hintAfterPress(),
      [steps.slice(0, n).join(''), n === 3 ? 'true' : null], 'press ' + n);
  }
  assert.deepEqual(await hintAfterPress(), [steps.join(''), 'true'], 'a press after the last');
  // Another card in the fields starts its own steps.
  await fillCard(tab, ['1', '1', '1', '11', '0.001']);
  assert.deepEqual(await hintAfterPress(), ['1 + 1 = 2\n', null]);
  await fillCard(tab, ['1', '1', '1', '1', '0.001']);
  assert.deepEqual(await hintAfterPress(), [NoWay + '\n', 'true']);
  // Where the margin lets nothing count, the hint says why.
  await fillCard(tab, ['3', '3', '8', '8', '0']);
  assert.deepEqual(await hintAfterPress(),
    ['A margin of 0 or less lets nothing count, not even an exact 24.\n', 'true']);
  // A field that does not read: no hint.
  await fillCard(tab, ['3', '3', '8', 'x', '0.001']);
  assert.deepEqual(await hintAfterPress(), ['', null]);
});

tabTest('a card dealt with Try first is a round: hidden, the focus on #answer', async (tab) => {
  await openAt(tab, 'hide=1&level=hard');
  await tab.evaluate(() => {
    const draws = [2.5 / 13, 2.5 / 13, 7.5 / 13, 7.5 / 13];
    let next = 0;
    Math.random = () => draws[next++ % draws.length];
  });
  await clickOn(tab, 'deal');
  const shown = await shownOf(tab);
  assert.deepEqual([shown.fields, shown.solutions, shown.note, shown.reveal, shown.focus],
    [['3', '3', '8', '8', '0.001'], '', TryThreeThreeEightEight, true, 'answer']);
});

tabTest('the play\'s controls have names, and its results are read out as they come',
  async (tab) => {
    await openAt(tab, 'card=3+3+8+8&margin=0.001&hide=1');
    await pressKey(tab, 'hint');
    await typeInto(tab, 'answer', '8/(3-8/3)');
    await tab.keyboard.press('Enter');
    const names = {};
    for (const id of ['hide', 'reveal', 'answer', 'check', 'hint', 'hints', 'verdict']) {
      const { role, name, live } = await accessibleOf(tab, id);
      names[id] = [role, name, live].join(' ').trim();
    }
    assert.deepEqual(names, {
      hide: 'checkbox try first off',
      reveal: 'button Show the solutions off',
      answer: 'textbox Your answer off',
      check: 'button Check off',
      hint: 'button Hint off',
      hints: 'log Hints polite',
      verdict: 'status  polite',
    });
    assert.equal(await tab.$eval('#answer', (answer) => answer.getAttribute('aria-describedby')),
      'answer-why');
  });

tabTest('with none of the play\'s controls on, the console\'s lines, after the play',
  async (tab) => {
    await openAt(tab, 'card=3+3+8+8&margin=0.001');
    await pressKey(tab, 'hint');
    await typeInto(tab, 'answer', '8/(3-8/3)');
    await tab.keyboard.press('Enter');
    await clickOn(tab, 'hide');
    await clickOn(tab, 'hide');
    const shown = await shownOf(tab);
    assert.deepEqual([shown.solutions, shown.count, addressOf(shown)],
      [ThreeThreeEightEight, '4 solutions were found.', 'card=3 3 8 8&margin=0.001']);
  });
