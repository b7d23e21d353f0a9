// The module's calls under node, as the page makes them: each is there, a
// card's record has its keys, each of its kind, a card goes through them,
// an answer's verdict comes back with its mark, the tiles' steps go in and
// out, and what crosses between JavaScript and the module, doubles and
// texts, crosses whole. What the module finds for a card is the C++'s, tested
// there; a few cards stand for it here, written out.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const settings = require('./support/settings');
const {
  loadModule, moduleCalls, recordKeys, cardRecord, judgement, RecordTypes, ofKind,
} = require('./support/module');

settings.requireAll(['page']);
const card24 = loadModule(settings.pagePath());

function lineCount(lines) {
  return lines.split('\n').length - 1;
}

test('the module has each of the page\'s calls', () => {
  assert.deepEqual(moduleCalls.filter((name) => typeof card24[name] !== 'function'), []);
});

// The module offers the page few calls, each a question of its own: a
// field, a card, an answer and the play's tiles, and one to spare.
test('the module exports at most five calls of its own', () => {
  const own = Object.keys(card24).filter((name) => /^_card24/.test(name));
  assert.ok(own.length <= 5, own.join(', '));
});

test('a card\'s record has its keys, each of its kind, its counts those of its lines', () => {
  for (const numbers of [[3, 3, 8, 8, 0.001], [1, 1, 1, 1, 0.001], [5, 5, 5, 5, 0.001],
    [1, 1, 1, 11, 0.001], [4, 7, 8, 8, 0.001], [3, 3, 8, 8, 0], [1, 2, 3, 4, 1e-20],
    [1, 2, 3, 4, NaN], [1e300, 1e300, 24, 1, 0.001], [6, 6, 6, 6, Infinity]]) {
    const record = cardRecord(card24, numbers);
    const what = numbers.join(' ');
    assert.deepEqual(Object.keys(record).sort(), [...recordKeys].sort(), what);
    for (const key of recordKeys) {
      assert.ok(ofKind(record[key], RecordTypes[key]),
        what + ': ' + key + ' is ' + JSON.stringify(record[key]));
    }
    assert.equal(lineCount(record.lines), record.count, what + ': count');
    assert.equal(lineCount(record.pairLines), record.pairCount, what + ': pairCount');
  }
});

test('cards through the calls', () => {
  const pick = (record, keys) => Object.fromEntries(keys.map((key) => [key, record[key]]));
  assert.deepEqual(pick(cardRecord(card24, [3, 3, 8, 8, 0.001]),
    ['lines', 'count', 'countLine', 'pairCount', 'waysCount', 'tryFirst', 'level', 'hint',
      'reach']), {
    lines: '8 / (3 - (8 / 3)) = 24\n'.repeat(4),
    count: 4,
    countLine: '4 solutions were found.',
    pairCount: 0,
    waysCount: 1,
    tryFirst: '3 3 8 8 makes 24, in 1 way.',
    level: 'hard',
    hint: ['8 / 3 = 2.66667', '3 - 2.66667 = 0.333333', '8 / (3 - (8 / 3)) = 24'],
    reach: 'some',
  });
  // The line that 5 5 5 5 has only in the pairing form.
  assert.deepEqual(pick(cardRecord(card24, [5, 5, 5, 5, 0.001]),
    ['lines', 'count', 'countLine', 'pairLines', 'pairCount']), {
    lines: '',
    count: 0,
    countLine: '0 solutions were found.',
    pairLines: '(5 * 5) - (5 / 5) = 24\n'.repeat(24),
    pairCount: 24,
  });
  assert.deepEqual(pick(cardRecord(card24, [1, 1, 1, 1, 0.001]), ['count', 'pairCount', 'hint']),
    { count: 0, pairCount: 0, hint: [] });
});

// Doubles go into the module and come out of it to the last bit: -0, the
// largest and the smallest, and the margins on either side of the spacing
// of the doubles near 24.
test('doubles cross to the module and back exactly', () => {
  for (const [text, value] of [['-0', -0], ['0', 0], ['1e308', 1e308], ['4.9e-324', 5e-324],
    ['0.1', 0.1], ['-2.5', -2.5], ['1.7976931348623157e308', Number.MAX_VALUE]]) {
    const field = card24.readField(text);
    assert.ok(field.message === '' && Object.is(field.value, value), text + ': ' +
      JSON.stringify(field) + ' ' + String(field.value));
  }
  for (const [margin, reach] of [[0.001, 'some'], [Infinity, 'some'], [0, 'not positive'],
    [-0, 'not positive'], [-Infinity, 'not positive'], [NaN, 'not positive'],
    [1e-20, 'too small'], [1.7763568394002505e-15, 'too small'],
    [1.776356839400251e-15, 'some']]) {
    assert.equal(cardRecord(card24, [3, 3, 8, 8, margin]).reach, reach, String(margin));
  }
});

// A text goes in as UTF-8 with its length: a NUL, the blanks the console
// skips, a no-break space, signs beyond ASCII and a long text all reach
// the reader as typed, and the page's own cases are told as such.
test('a field\'s text reaches the reader whole', () => {
  for (const [text, message, value] of [
    ['3', '', 3],
    [' \v3\f\r', '', 3],
    ['0'.repeat(5000) + '3', '', 3],
    ['1\u0000', 'not a number'],
    ['0.001\u00a0', 'not a number'],
    ['\u{1F600}', 'not a number'],
    ['1e400', 'number too large for a double'],
    ['', 'type a number'],
    [' \t ', 'type a number'],
    ['3 8', 'one number to a field'],
  ]) {
    const field = card24.readField(text);
    assert.equal(field.message, message, JSON.stringify(text));
    if (message === '') {
      assert.equal(field.value, value, JSON.stringify(text));
    }
  }
});

// The judge gets the answer as typed and its verdict comes back whole;
// where the answer is not an expression, the mark is [from, to] in code
// points of the text, neither bytes nor UTF-16 units: a NUL is a character
// of its own, a sign beyond ASCII one character, a sign beyond the basic
// plane one too. The sentences are the C++'s; two stand here.
test('an answer reaches the judge whole, and its verdict and mark come back', () => {
  for (const [text, margin, right, mark, verdict] of [
    ['8/(3-8/3)', 0.001, true, null, 'Right: it makes 24.'],
    ['8 \u00f7 (3 \u2212 8 \u00f7 3)', 0.001, true, null],
    ['8*3*3', 0.001, false, null],
    ['(8/(3-8/3)', 0.001, false, [0, 1], 'A bracket is opened and never closed.'],
    ['8 \u00f7 (3 \u2212 8 \u00f7 3))', 0.001, false, [15, 16]],
    ['8/(3-8/3)\0', 0.001, false, [9, 10]],
    ['8+\u{1F600}', 0.001, false, [2, 3]],
    ['\u00d7 8', 0.001, false, [0, 1]],
    // Where the margin lets nothing count, that is the verdict, before
    // any fault of the answer.
    ['8/(3-8/3)', 0, false, null,
      'A margin of 0 or less lets nothing count, not even an exact 24.'],
    ['(8/(3-8/3)', 0, false, null],
  ]) {
    const judged = judgement(card24, text, [3, 3, 8, 8, margin]);
    const what = JSON.stringify(text) + ' at ' + margin;
    assert.deepEqual(Object.keys(judged).sort(), ['mark', 'right', 'verdict'], what);
    assert.deepEqual([judged.right, judged.mark], [right, mark], what);
    assert.ok(typeof judged.verdict === 'string' && judged.verdict !== '', what);
    if (verdict !== undefined) {
      assert.equal(judged.verdict, verdict, what);
    }
  }
});

// The tiles cross to the module and back as the page passes them: each
// step's tile is the next step's operand, and the last one's expression is
// the answer the page then judges.
test('the tiles of 8 / 3, then 3 - that, then 8 / that make 24', () => {
  const [three, eight] = [card24.tile('3', 3), card24.tile('8', 8)];
  const third = card24.combine(eight, three, '/');
  assert.deepEqual([third.text, third.expression, third.compound], ['8/3', '8 / 3', true]);
  const small = card24.combine(three, third, '-');
  assert.deepEqual([small.text, small.expression], ['1/3', '3 - (8 / 3)']);
  const last = card24.combine(eight, small, '/');
  assert.deepEqual([last.text, last.expression, last.value],
    ['24', '8 / (3 - (8 / 3))', 23.99999999999999]);
  assert.equal(judgement(card24, last.expression, [3, 3, 8, 8, 0.001]).right, true);
  // A division by zero is refused, with a sentence.
  const refused = card24.combine(eight, card24.combine(three, three, '-'), '/');
  assert.deepEqual(Object.keys(refused), ['refused']);
  assert.equal(typeof refused.refused, 'string');
});
