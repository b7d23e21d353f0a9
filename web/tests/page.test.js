// The page's wiring in Chromium: the link and the address, the fields and
// the form, the choices, the keyboard and the focus, copying, dealing, one
// search for each card and the page's Content-Security-Policy. What the page says of a card is the
// C++'s, tested there; here a few cards stand for it, written out.
'use strict';

const assert = require('node:assert/strict');
const { tabTest } = require('./support/browser_tests');
const {
  openAt, shownOf, addressOf, fillCard, typeInto, pressKey, clickOn, accessibleOf,
} = require('./support/browser');

const ThreeThreeEightEight = '8 / (3 - (8 / 3)) = 24\n'.repeat(4);
const FourSolutions = '4 solutions were found.';

// The parts of what is shown that a case names, beside the address.
function picked(shown, want) {
  const got = { address: addressOf(shown) };
  for (const key of Object.keys(want)) {
    if (key === 'firstLine') {
      got.firstLine = shown.solutions.split('\n')[0];
    } else if (key !== 'address') {
      got[key] = shown[key];
    }
  }
  return got;
}

// Links, each opened as a new page: what goes into the fields, which of
// them do not read, what is shown and the address the page then has.
const Links = [
  { query: 'card=3+3+8+8&margin=0.001', fields: ['3', '3', '8', '8', '0.001'], invalid: [],
    solutions: ThreeThreeEightEight, count: FourSolutions, choices: [],
    address: 'card=3 3 8 8&margin=0.001' },
  { query: 'card=3+3+8+8&margin=0.001&once=1', choices: ['once'],
    solutions: '8 / (3 - (8 / 3)) = 24   (4 times)\n', count: FourSolutions,
    address: 'card=3 3 8 8&margin=0.001&once=1' },
  { query: 'card=5+5+5+5&margin=0.001&pairs=1', choices: ['pairs'],
    solutions: '(5 * 5) - (5 / 5) = 24\n'.repeat(24), count: '0 solutions were found.',
    address: 'card=5 5 5 5&margin=0.001&pairs=1' },
  { query: 'card=4+7+8+8&margin=0.001&ways=1', choices: ['ways'],
    firstLine: '((4 + 7) - 8) * 8 = 24   (32 solutions)',
    waysCount: '2 different ways among these solutions.',
    address: 'card=4 7 8 8&margin=0.001&ways=1' },
  { query: 'card=3+3+8+8&margin=0.001&hide=1', choices: ['hide'], solutions: '', reveal: true,
    address: 'card=3 3 8 8&margin=0.001&hide=1' },
  // Split as the console splits numbers: at a tab, not at a no-break
  // space, which makes its field no number and leaves the fourth empty.
  { query: 'card=3%093+8+8&margin=0.001', fields: ['3', '3', '8', '8', '0.001'], invalid: [],
    count: FourSolutions, address: 'card=3 3 8 8&margin=0.001' },
  { query: 'card=3%C2%A03+8+8&margin=0.001', fields: ['3\u00a03', '8', '8', '', '0.001'],
    invalid: ['first', 'fourth'], count: '', solutions: '',
    address: 'card=3\u00a03 8 8&margin=0.001' },
  // Numbers beyond the fourth stay in the fourth field; a NUL is kept.
  { query: 'card=1+2+3+4+5&margin=0.001', fields: ['1', '2', '3', '4 5', '0.001'],
    invalid: ['fourth'], count: '', address: 'card=1 2 3 4 5&margin=0.001' },
  { query: 'card=1%0099+2+3+4&margin=0.001', fields: ['1\u000099', '2', '3', '4', '0.001'],
    invalid: ['first'], count: '', address: 'card=1\u000099 2 3 4&margin=0.001' },
  { query: 'card=3+3+8+8&margin=-1e999', invalid: ['margin'], count: '',
    address: 'card=3 3 8 8&margin=-1e999' },
  // Without a margin, the field's own; without a card, Solve with nothing
  // solved and the focus on the first field.
  { query: 'card=3+3+8+8', fields: ['3', '3', '8', '8', '0.001'], count: FourSolutions,
    address: 'card=3 3 8 8&margin=0.001' },
  { query: 'margin=0.001', fields: ['', '', '', '', '0.001'], invalid: [], count: '',
    solutions: '', focus: 'first', address: 'margin=0.001' },
];

tabTest('a link fills the fields and is solved by the page\'s load event', async (tab) => {
  for (const { query, ...want } of Links) {
    await openAt(tab, query);
    assert.deepEqual(picked(await shownOf(tab), want), want, query);
  }
});

tabTest('the keyboard alone: Tab from field to field, Enter solves', async (tab) => {
  await openAt(tab, 'margin=0.001');
  const typeCard = async (texts) => {
    await tab.focus('#first');
    for (const [i, text] of texts.entries()) {
      await tab.evaluate(() => document.activeElement.select());
      await tab.keyboard.sendCharacter(text);
      await tab.keyboard.press(i < texts.length - 1 ? 'Tab' : 'Enter');
    }
    return shownOf(tab);
  };
  let shown = await typeCard([' 3 ', '3', '8', '8', '0.001']);
  assert.deepEqual([shown.solutions, shown.count, addressOf(shown)],
    [ThreeThreeEightEight, FourSolutions, 'card=3 3 8 8&margin=0.001']);
  // A field that does not read: its message, the focus on it, nothing
  // shown, and the address of the card before.
  shown = await typeCard(['3', '3', '8', '8', 'x']);
  assert.deepEqual([shown.invalid, shown.focus, shown.count, shown.solutions, addressOf(shown)],
    [['margin'], 'margin', '', '', 'card=3 3 8 8&margin=0.001']);
  assert.notEqual(shown.errors[4], '');
});

tabTest('Solve reads every field and says which do not read', async (tab) => {
  await openAt(tab, 'card=3+3+8+8&margin=0.001');
  for (const [texts, invalid, message] of [
    [['1e400', 'abc', '3', '4', '0.001'], ['first', 'second'], 'number too large for a double'],
    [['', '3', '8', '8', '0.001'], ['first'], 'type a number'],
    [['3', '3 8', '8', '8', '0.001'], ['second'], ''],
  ]) {
    await fillCard(tab, texts);
    await clickOn(tab, 'solve');
    const shown = await shownOf(tab);
    const what = texts.join('|');
    assert.deepEqual([shown.invalid, shown.focus, shown.count, shown.solutions, addressOf(shown)],
      [invalid, invalid[0], '', '', 'card=3 3 8 8&margin=0.001'], what);
    assert.deepEqual(shown.errors.map((error) => error !== ''),
      ['first', 'second', 'third', 'fourth', 'margin'].map((id) => invalid.includes(id)), what);
    if (message !== '') {
      assert.equal(shown.errors[0], message, what);
    }
  }
  // And a card that reads clears the messages.
  await fillCard(tab, ['1', '5', '5', '5', '0.001']);
  await clickOn(tab, 'solve');
  const shown = await shownOf(tab);
  assert.deepEqual([shown.errors, shown.invalid, shown.count, addressOf(shown)],
    [['', '', '', '', ''], [], '12 solutions were found.', 'card=1 5 5 5&margin=0.001']);
});

tabTest('each choice shows the card again and goes into the address', async (tab) => {
  await openAt(tab, 'card=3+3+8+8&margin=0.001');
  await clickOn(tab, 'once');
  let shown = await shownOf(tab);
  assert.deepEqual([shown.solutions, addressOf(shown)],
    ['8 / (3 - (8 / 3)) = 24   (4 times)\n', 'card=3 3 8 8&margin=0.001&once=1']);
  await clickOn(tab, 'once');
  shown = await shownOf(tab);
  assert.deepEqual([shown.solutions, addressOf(shown)],
    [ThreeThreeEightEight, 'card=3 3 8 8&margin=0.001']);

  // Each way once turns each line once off and says why, and what a way is.
  await openAt(tab, 'card=4+7+8+8&margin=0.001&once=1');
  await clickOn(tab, 'ways');
  const off = () => tab.evaluate(() => [document.getElementById('once').disabled,
    !document.getElementById('once-why').hidden,
    !document.getElementById('ways-meaning').hidden]);
  assert.deepEqual(await off(), [true, true, true]);
  await clickOn(tab, 'pairs');
  shown = await shownOf(tab);
  assert.notEqual(shown.pairsCount, '');
  assert.notEqual(shown.waysCount, '');
  assert.equal(addressOf(shown), 'card=4 7 8 8&margin=0.001&once=1&pairs=1&ways=1');
  await clickOn(tab, 'ways');
  assert.deepEqual(await off(), [false, false, false]);
  await clickOn(tab, 'pairs');
  shown = await shownOf(tab);
  assert.deepEqual([shown.count, shown.pairsCount, shown.waysCount, addressOf(shown)],
    ['36 solutions were found.', '', '', 'card=4 7 8 8&margin=0.001&once=1']);
});

tabTest('"Show them" shows the pairing form\'s solutions and puts the focus on them',
  async (tab) => {
    await openAt(tab, 'card=1+1+1+11&margin=0.001');
    let shown = await shownOf(tab);
    assert.deepEqual([shown.solutions, shown.count], ['', '0 solutions were found.']);
    assert.match(shown.note, /Show them$/);
    await pressKey(tab, 'show-pairs');
    shown = await shownOf(tab);
    assert.deepEqual([shown.choices, shown.focus, shown.solutions.split('\n')[0],
      addressOf(shown)], [['pairs'], 'solutions', '(1 + 1) * (1 + 11) = 24',
      'card=1 1 1 11&margin=0.001&pairs=1']);
  });

tabTest('the lines copied are the console\'s lines, one line end each', async (tab) => {
  await openAt(tab, 'card=1+2+3+4&margin=0.001');
  const [lines, seen, copied] = await tab.evaluate(() => {
    const solutions = document.getElementById('solutions');
    const selection = getSelection();
    selection.removeAllRanges();
    const range = document.createRange();
    range.selectNodeContents(solutions);
    selection.addRange(range);
    let text = null;
    const listen = (event) => { text = event.clipboardData.getData('text/plain'); };
    addEventListener('copy', listen);
    document.execCommand('copy');
    removeEventListener('copy', listen);
    selection.removeAllRanges();
    return [solutions.textContent, solutions.innerText, text];
  });
  assert.equal(lines.split('\n').length, 193);
  assert.equal(seen, lines, 'what is seen');
  assert.equal(copied, lines, 'what is copied');
  assert.deepEqual(await accessibleOf(tab, 'solutions'),
    { role: 'region', name: 'Solution lines', live: 'off' });
});

// A dealt card: four numbers of 1 to 13 at 0.001, of the level chosen,
// nothing of the card before, an address without a card, and Solve shows
// its lines (with the pairing form's, which some cards need).
tabTest('Deal a card deals cards of the level chosen that make 24', async (tab) => {
  await openAt(tab, 'card=3+3+8+8&margin=0.001&pairs=1&level=medium');
  for (let i = 0; i < 20; i++) {
    await clickOn(tab, 'deal');
    let shown = await shownOf(tab);
    const card = shown.fields.slice(0, 4).join(' ');
    assert.match(card, /^(([1-9]|1[0-3]) ){3}([1-9]|1[0-3])$/);
    assert.deepEqual([shown.fields[4], shown.solutions, shown.count, addressOf(shown)],
      ['0.001', '', '', 'pairs=1'], card);
    assert.ok(shown.note.includes(card), shown.note);
    assert.match(await tab.$eval('#card-level', (level) => level.textContent), /^medium: /,
      card);
    await clickOn(tab, 'solve');
    shown = await shownOf(tab);
    assert.notEqual(shown.solutions, '', card);
    assert.equal(addressOf(shown), 'card=' + card + '&margin=0.001&pairs=1');
  }
});

// Each search of a card, counted as the module's own _card24ViewCard is
// called, and each card drawn, as _card24CardLevel is: the factory that
// the module's script assigns to createCard24 is wrapped before the page's
// script calls it.
async function countSearches(tab) {
  await tab.evaluateOnNewDocument(() => {
    let made;
    window.card24Searches = 0;
    window.card24Draws = 0;
    Object.defineProperty(window, 'createCard24', {
      configurable: true,
      get: () => made,
      set: (create) => {
        made = (...given) => {
          const module = create(...given);
          const search = module._card24ViewCard;
          module._card24ViewCard = (...numbers) => {
            window.card24Searches += 1;
            return search(...numbers);
          };
          const level = module._card24CardLevel;
          module._card24CardLevel = (...numbers) => {
            window.card24Draws += 1;
            return level(...numbers);
          };
          return module;
        };
      },
    });
  });
}

// The draws of Math.random() that deal these cards in turn, each number
// n drawn as (n - 0.5) / 13, over and over.
function drawing(tab, cards) {
  return tab.evaluate((draws) => {
    let next = 0;
    Math.random = () => draws[next++ % draws.length];
  }, cards.flat().map((n) => (n - 0.5) / 13));
}

// The promise at the head of web/page.js: a card is searched once, and its
// record kept while it is shown.
tabTest('a new card costs one search; a view, a hint, a reveal and a check of the card shown ' +
  'search nothing again', async (tab) => {
  await countSearches(tab);
  const searches = () => tab.evaluate(() => window.card24Searches);
  const answer = async (text) => {
    await typeInto(tab, 'answer', text);
    await tab.keyboard.press('Enter');
  };
  await openAt(tab, 'card=3+3+8+8&margin=0.001&hide=1');
  assert.equal(await searches(), 1, 'the link');
  const counted = [];
  const after = async (what, step) => {
    await step();
    counted.push(what + ': ' + (await searches()));
  };
  await after('reveal', () => pressKey(tab, 'reveal'));
  for (const id of ['once', 'pairs', 'ways', 'ways', 'pairs', 'once', 'hide']) {
    await after(id, () => clickOn(tab, id));
  }
  await after('hint', () => pressKey(tab, 'hint'));
  await after('hint', () => pressKey(tab, 'hint'));
  await after('a check', () => answer('8/(3-8/3)'));
  await after('Solve', () => clickOn(tab, 'solve'));
  await after('Play', () => clickOn(tab, 'mode-play'));
  await after('a hint in Play', () => pressKey(tab, 'hint'));
  await after('a check in Play', () => answer('8*3*3'));
  await after('Solve again', () => clickOn(tab, 'mode-solve'));
  assert.deepEqual(counted, counted.map((line) => line.replace(/\d+$/, '1')));
  assert.equal((await shownOf(tab)).judged, 'wrong', 'the check in Play was made');

  // A card typed and not solved is looked up once for its hints, and that
  // record is the one shown when it is solved.
  await fillCard(tab, ['1', '1', '1', '11', '0.001']);
  await pressKey(tab, 'hint');
  await pressKey(tab, 'hint');
  assert.equal(await searches(), 2, 'two hints of a card typed');
  await clickOn(tab, 'solve');
  const shown = await shownOf(tab);
  assert.deepEqual([await searches(), shown.count], [2, '0 solutions were found.']);

  // A deal asks each card drawn for its level alone: here 1 1 1 1, which
  // makes no 24, 1 2 3 4 and 3 3 8 8; at the level of the last, the last
  // is shown, searched once for its record, and not searched again.
  const rounds = [];
  for (const [level, card] of [['hard', '3 3 8 8'], ['easy', '1 2 3 4']]) {
    await tab.evaluate((name) => {
      const select = document.getElementById('level');
      select.value = name;
      select.dispatchEvent(new Event('change'));
    }, level);
    await drawing(tab, [[1, 1, 1, 1], [1, 2, 3, 4], [3, 3, 8, 8]]);
    const before = await searches();
    const drawsBefore = await tab.evaluate(() => window.card24Draws);
    await clickOn(tab, 'deal');
    const dealt = await shownOf(tab);
    const cardLevel = await tab.$eval('#card-level', (line) => line.textContent);
    await clickOn(tab, 'solve');
    await pressKey(tab, 'hint');
    await clickOn(tab, 'once');
    await clickOn(tab, 'once');
    rounds.push([dealt.fields.slice(0, 4).join(' '), dealt.note.includes(card),
      cardLevel.startsWith(level + ':'), (await searches()) - before,
      (await tab.evaluate(() => window.card24Draws)) - drawsBefore]);
    assert.equal((await shownOf(tab)).hints.split('\n')[0].length > 0, true, card + ': a hint');
  }
  assert.deepEqual(rounds, [['3 3 8 8', true, true, 1, 3], ['1 2 3 4', true, true, 1, 2]]);
});

// A deal is of another card: where the draws give the card in play again,
// it is drawn past, and the next card's round starts afresh.
tabTest('Next card never deals the card in play again', async (tab) => {
  await openAt(tab, 'play=1&card=3+3+8+8&margin=0.001&level=hard');
  await typeInto(tab, 'answer', '8/(3-8/3)');
  await tab.keyboard.press('Enter');
  await drawing(tab, [[3, 3, 8, 8], [1, 5, 5, 5]]);
  await clickOn(tab, 'next');
  const dealt = await shownOf(tab);
  const answer = await tab.$eval('#answer', (field) => field.value);
  assert.deepEqual([dealt.fields.slice(0, 4).join(' '), answer, dealt.verdict],
    ['1 5 5 5', '', '']);
});

// No bypass of the policy here: code put into the page, as a script, an
// attribute, a string to run or the driver's own script tag, is refused,
// and so are a fetch, an image and a form sent elsewhere.
tabTest('the page\'s Content-Security-Policy refuses what it does not name', async (tab) => {
  await openAt(tab, 'card=3+3+8+8&margin=0.001');
  await tab.evaluate(() => {
    window.card24Refused = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.card24Refused.push(event.effectiveDirective);
    });
  });
  await tab.addScriptTag({ content: 'window.card24Injected = "script tag";' })
    .catch(() => {});
  const refused = await tab.evaluate(() => new Promise((resolve) => {
    const script = document.createElement('script');
    script.textContent = 'window.card24Injected = "inline script";';
    document.body.append(script);
    setTimeout('window.card24Injected = "string run";', 0);
    const button = document.createElement('button');
    button.setAttribute('onclick', 'window.card24Injected = "attribute";');
    document.body.append(button);
    button.click();
    const image = new Image();
    image.src = 'data:image/gif;base64,R0lGODlhAQABAAAAACw=';
    const fetched = fetch(location.href).then(() => 'fetched', () => 'refused');
    const form = document.createElement('form');
    form.action = 'https://card24.invalid/';
    document.body.append(form);
    form.submit();
    setTimeout(async () => {
      resolve({ directives: [...new Set(window.card24Refused)].sort(),
        fetch: await fetched, ran: window.card24Injected || null });
    }, 300);
  }));
  assert.deepEqual(refused, {
    directives: ['connect-src', 'form-action', 'img-src', 'script-src', 'script-src-attr',
      'script-src-elem'],
    fetch: 'refused', ran: null,
  });
  // The page still works.
  await fillCard(tab, ['1', '1', '1', '11', '0.001']);
  await clickOn(tab, 'solve');
  assert.equal((await shownOf(tab)).count, '0 solutions were found.');
}, { allowLogged: (line) => /Content Security Policy|Failed to fetch/.test(line) });
