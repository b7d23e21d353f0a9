// The frame of a test file that drives the page: one browser for the file,
// a fresh tab for each test in a browser context of its own, which starts
// with nothing stored (the round's score among it) and shares nothing with
// another test's, and whatever the page logs as a warning or an error, or
// throws, a fault of the test it happened in.
'use strict';

const assert = require('node:assert/strict');
const { before, after, test } = require('node:test');
const settings = require('./settings');
const { launchBrowser, newTab } = require('./browser');

// What the browser suites need; a file run without it fails at once.
settings.requireAll(['page', 'driver', 'chromium']);

let started = null;
before(async () => {
  started = await launchBrowser();
});
after(async () => {
  if (started !== null) {
    await started.close();
  }
});

// A test of the page: steps(tab) in a tab of its own, within seconds.
// allowLogged(line) tells what the test itself makes the page log.
function tabTest(name, steps, { seconds = 60, allowLogged = () => false } = {}) {
  test(name, { timeout: seconds * 1000 }, async () => {
    const context = await started.browser.createBrowserContext();
    try {
      const tab = await newTab(context);
      await steps(tab);
      assert.deepEqual(tab.logged.filter((line) => !allowLogged(line)), [],
        'what the page logged');
    } finally {
      await context.close();
    }
  });
}

module.exports = { tabTest };
