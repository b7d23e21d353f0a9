// The page's speed, two pages side by side in one run, in the system's
// Chromium at a 4x CPU slowdown (a slow phone's):
//
//     node bench/page_speed.js BASELINE.html [CANDIDATE.html] [--rounds N]
//
// With one page, it is measured against itself. Each round opens each page
// in turn, in an order that alternates from round to round, and times in
// it the start (from the navigation to the page's card24-ready, with a
// linked card to solve) and each action a player takes, driven through the
// page's hooks (the head of web/page.js), so that any version of the page
// can be measured: solve (#solve), check (#check), hint (#hint), deal
// (#deal, its draws the same for both pages) and reveal (#reveal). An
// action's time is that of its handlers and the layout they leave, forced
// at once. The table gives the median of the rounds for each, and the
// script fails where the candidate's action takes more than one frame
// (16 ms) or any of its times, the start's among them, is more than 1.5
// times the baseline's. It needs `npm ci` in web/ and Chromium (PATH, or
// CARD24_CHROMIUM).
'use strict';

const path = require('node:path');
const {
  launchBrowser, newTab, pageAddress, setView, Phone,
} = require('../web/tests/support/browser');

const Frame = 16;
const MostRatio = 1.5;
const Slowdown = 4;
const Actions = ['start', 'solve', 'check', 'hint', 'deal', 'reveal'];

function parseArguments(argv) {
  const pages = [];
  let rounds = 21;
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--rounds') {
      rounds = Number(argv[++i]);
    } else {
      pages.push(path.resolve(argv[i]));
    }
  }
  if (pages.length < 1 || pages.length > 2 || !(rounds >= 1)) {
    console.error('usage: node bench/page_speed.js BASELINE.html [CANDIDATE.html] ' +
      '[--rounds N]');
    process.exit(2);
  }
  return { pages: pages.length === 1 ? [pages[0], pages[0]] : pages, rounds };
}

// In every document, before the page's scripts: when the page said it had
// started, from the start of the navigation.
function markReady() {
  document.addEventListener('card24-ready', () => {
    window.card24ReadyAt = performance.now();
  });
}

// One round of the actions in the page as it has just opened, each timed
// in the page itself; the draws of #deal are the round's.
function actInPage(seed) {
  const byId = (id) => document.getElementById(id);
  const fill = (texts) => ['first', 'second', 'third', 'fourth', 'margin'].forEach((id, i) => {
    byId(id).value = texts[i];
  });
  const timed = (id) => {
    const started = performance.now();
    byId(id).click();
    void document.body.getBoundingClientRect().height;
    return performance.now() - started;
  };
  let state = seed;
  Math.random = () => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return state / 4294967296;
  };
  const times = {};
  fill(['4', '7', '8', '8', '0.001']);
  times.solve = timed('solve');
  times.hint = timed('hint');
  byId('answer').value = '(4+7-8)*8';
  times.check = timed('check');
  times.deal = timed('deal');
  if (!byId('hide').checked) {
    byId('hide').click();
  }
  fill(['1', '2', '3', '4', '0.001']);
  byId('solve').click();
  times.reveal = timed('reveal');
  return times;
}

async function measureOnce(tab, page, seed) {
  await tab.goto(pageAddress('card=1+2+3+4&margin=0.001', page), { waitUntil: 'load' });
  const start = await tab.evaluate(() => window.card24ReadyAt);
  if (typeof start !== 'number') {
    throw new Error(page + ' did not say it had started (card24-ready)');
  }
  return { start, ...(await tab.evaluate(actInPage, seed)) };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function table(pages, times) {
  const rows = [['action', 'baseline ms', 'candidate ms', 'ratio', 'verdict']];
  let fine = true;
  for (const action of Actions) {
    const [base, candidate] = times.map((runs) => median(runs.map((run) => run[action])));
    const ratio = candidate / Math.max(base, 0.001);
    const faults = [];
    if (action !== 'start' && candidate > Frame) {
      faults.push('over ' + Frame + ' ms');
    }
    if (ratio > MostRatio) {
      faults.push('over ' + MostRatio + 'x');
    }
    fine = fine && faults.length === 0;
    rows.push([action, base.toFixed(2), candidate.toFixed(2), ratio.toFixed(2),
      faults.length === 0 ? 'ok' : faults.join(', ')]);
  }
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  console.log('baseline:  ' + pages[0] + '\ncandidate: ' + pages[1]);
  for (const row of rows) {
    console.log(row.map((cell, column) =>
      column === 0 ? cell.padEnd(widths[column]) : cell.padStart(widths[column])).join('  '));
  }
  return fine;
}

async function main() {
  const { pages, rounds } = parseArguments(process.argv.slice(2));
  const started = await launchBrowser();
  try {
    const tab = await newTab(started.browser);
    await setView(tab, { ...Phone, scheme: 'light' });
    await tab.evaluateOnNewDocument(markReady);
    await tab.emulateCPUThrottling(Slowdown);
    const times = [[], []];
    // A round of each first, not counted: the browser's own first run.
    for (const page of pages) {
      await measureOnce(tab, page, 1);
    }
    for (let round = 0; round < rounds; round++) {
      const order = round % 2 === 0 ? [0, 1] : [1, 0];
      for (const which of order) {
        times[which].push(await measureOnce(tab, pages[which], 1 + round));
      }
    }
    if (tab.logged.length !== 0) {
      console.error('the pages logged:\n' + tab.logged.join('\n'));
    }
    console.log(`${rounds} interleaved rounds at a ${Slowdown}x CPU slowdown, medians:`);
    return table(pages, times) && tab.logged.length === 0;
  } finally {
    await started.close();
  }
}

main().then((fine) => process.exit(fine ? 0 : 1), (error) => {
  console.error('page_speed.js: ' + error.message);
  process.exit(1);
});
