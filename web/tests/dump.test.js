// Sixteen pages dumped at once by Chromium itself (--dump-dom), each in a
// browser of its own, with no driver and no virtual time: the page has
// only its load event to be read by, as a crawler or a preview reads it,
// and each must show its card's count line by then.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { test } = require('node:test');
const settings = require('./support/settings');

settings.requireAll(['page', 'chromium']);

// The pages, each a card by its link; the count lines of three written
// out, and every one of the form of a count line.
const Cards = [
  ['card=3+3+8+8&margin=0.001', '4 solutions were found.'],
  ['card=1+5+5+5&margin=0.001', '12 solutions were found.'],
  ['card=1+1+1+1&margin=0.001', '0 solutions were found.'],
  ...['1+2+3+4', '1+1+1+11', '4+7+8+8', '6+6+6+6', '1.5+2.5+0.5+6', '2.4+0.1+10+100',
    '1e300+1e300+24+1', '0+-0+4+6', '5+5+5+5', '12+12+12+12', '13+1+7+2', '9+9+2+4',
    '10+3+7+1'].map((card) => ['card=' + card + '&margin=0.001', null]),
];

// What Chromium writes of the page once it has loaded.
function dumped(query, profile) {
  const flags = ['--headless', '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile, '--dump-dom'];
  if (process.getuid?.() === 0) {
    flags.push('--no-sandbox');
  }
  return new Promise((resolve) => {
    const browser = spawn(settings.chromiumPath(),
      [...flags, 'file://' + settings.pagePath() + '?' + query],
      { stdio: ['ignore', 'pipe', 'ignore'] });
    let text = '';
    browser.stdout.setEncoding('utf8');
    browser.stdout.on('data', (chunk) => { text += chunk; });
    const limit = setTimeout(() => browser.kill('SIGKILL'), 120000);
    browser.on('close', () => {
      clearTimeout(limit);
      resolve(text);
    });
  });
}

test('sixteen pages dumped at once each show their count line', { timeout: 240000 }, async () => {
  const profiles = fs.mkdtempSync(path.join(os.tmpdir(), 'card24-dump-'));
  try {
    assert.equal(Cards.length, 16);
    const pages = await Promise.all(Cards.map(([query], i) =>
      dumped(query, path.join(profiles, String(i)))));
    const counts = pages.map((page) => {
      const count = /<p id="count">([^<]*)<\/p>/.exec(page);
      return count === null ? '(no count in what was dumped)' : count[1];
    });
    Cards.forEach(([query, want], i) => {
      if (want === null) {
        assert.match(counts[i], /^\d+ solutions were found\.$/, query);
      } else {
        assert.equal(counts[i], want, query);
      }
    });
  } finally {
    fs.rmSync(profiles, { recursive: true, force: true });
  }
});
