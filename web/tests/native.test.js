// The page's default view is the console's bytes: for a table of cards
// that show how the search and the number format behave, and a thousand
// random ones, the module's lines and count line, each card read from its
// texts as the page reads its fields, are those the native program
// (CARD24_NATIVE_PROGRAM) writes for the same texts.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');
const settings = require('./support/settings');
const { loadModule, cardRecord, readTexts } = require('./support/module');

settings.requireAll(['page', 'native']);

const Table = [
  '3 3 8 8 0.001',
  '1 2 3 4 0.001',
  '1 1 1 11 0.001',
  '1 5 5 5 0.0001',
  '0 -0 4 6 0.001',
  '1.5 2.5 0.5 6 0.001',
  '2.4 0.1 10 100 0.001',
  '1e300 1e300 24 1 0.001',
  '0.000012345678 0.000012345678 24 1 0.001',
  '3 3 8 8 0',
  '1 2 3 4 -1',
  '6 6 6 6 1000',
  '1 2 3 4 1.7763568394002505e-15',
  '1 2 3 4 1.776356839400251e-15',
].map((card) => card.split(' '));

// count cards, the same on every run, each five texts: the cards that CI
// draws for its other stages too (tests/random_cards.awk).
function randomCards(count) {
  const drawn = spawnSync('awk', ['-v', 'count=' + count, '-f',
    path.join(__dirname, '..', '..', 'tests', 'random_cards.awk')], { encoding: 'utf8',
    timeout: 60000 });
  assert.equal(drawn.status, 0, 'awk: ' + (drawn.error || drawn.stderr));
  return drawn.stdout.trim().split('\n').map((line) => line.split(' '));
}

// The native program's lines, each with its line end, and its count line
// for each card of five texts: one run for them all.
function nativeLines(cards) {
  const answers = cards.map((texts, i) =>
    texts.join(' ') + '\n' + (i < cards.length - 1 ? 'y' : 'n') + '\n').join('');
  const run = spawnSync(settings.nativePath(), [], { input: answers, encoding: 'utf8',
    timeout: 120000, maxBuffer: 1 << 28 });
  assert.equal(run.status, 0, 'the native program: ' + (run.error || run.stderr));
  const found = [];
  const rows = run.stdout.split('\n');
  let lines = null;
  for (let i = 0; i < rows.length; i++) {
    if (rows[i] === 'Enter a margin of error: ') {
      lines = '';
    } else if (lines !== null && rows[i] === '') {
      found.push(lines + rows[i + 1] + '\n');
      lines = null;
      i += 1;
    } else if (lines !== null) {
      lines += rows[i] + '\n';
    }
  }
  assert.equal(found.length, cards.length, 'cards the native program answered');
  return found;
}

test('the default view is the native program\'s lines and count line', { timeout: 200000 },
  () => {
    const card24 = loadModule(settings.pagePath());
    const cards = [...Table, ...randomCards(1000)];
    const native = nativeLines(cards);
    const differ = [];
    cards.forEach((texts, i) => {
      const read = readTexts(card24, texts);
      const what = texts.join(' ');
      if (read.numbers === null) {
        differ.push(what + ': does not read: ' + read.messages.join('|'));
        return;
      }
      const record = cardRecord(card24, read.numbers);
      if (record.lines + record.countLine + '\n' !== native[i]) {
        differ.push(what);
      }
    });
    assert.deepEqual(differ.slice(0, 20), [], differ.length + ' cards differ');
    // The table's cards have lines and no lines, whole numbers and not.
    assert.ok(cards.some((texts, i) => native[i].startsWith('0 ')));
    assert.ok(cards.some((texts, i) => native[i].split('\n').length > 100));
  });
