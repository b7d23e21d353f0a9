// Runs one suite of the page's tests under node's test runner, as ctest
// does (web/CMakeLists.txt):
//
//     node web/tests/run.js SUITE
//
// with the settings of support/settings.js in the environment. A suite is
// a file NAME.test.js beside this one. Where something the suite needs is
// missing, it says what and exits with 77, which ctest counts as skipped,
// by name; CI, which has everything, fails on any skipped test.
'use strict';

const path = require('node:path');
const { spawnSync } = require('node:child_process');
const settings = require('./support/settings');

const Skipped = 77;

// What each suite needs (support/settings.js).
const Suites = {
  module: ['page'],
  native: ['page', 'native'],
  lockfile: [],
  page: ['page', 'driver', 'chromium'],
  play: ['page', 'driver', 'chromium'],
  tiles: ['page', 'driver', 'chromium'],
  views: ['page', 'driver', 'chromium'],
  dump: ['page', 'chromium'],
};

const name = process.argv[2];
if (!Object.hasOwn(Suites, name)) {
  console.error('run.js: no suite ' + name + '; the suites are ' +
    Object.keys(Suites).join(', '));
  process.exit(2);
}
const lacking = settings.missing(Suites[name]);
if (lacking.length !== 0) {
  console.log('skipped: the ' + name + ' suite needs ' + lacking.join('; '));
  process.exit(Skipped);
}
const run = spawnSync(process.execPath,
  ['--test', '--test-reporter=tap', '--test-timeout=' + 1000 * 240,
    path.join(__dirname, name + '.test.js')],
  { stdio: 'inherit' });
if (run.error) {
  console.error('run.js: ' + run.error.message);
  process.exit(1);
}
process.exit(run.status === null ? 1 : run.status);
