// What the page's tests are given, each a setting in the environment,
// which ctest sets from the web build (web/CMakeLists.txt):
//   CARD24_PAGE            card24.html as built
//   CARD24_CHROMIUM        the browser; where it is not set, chromium (or
//                          chromium-browser) on PATH
//   CARD24_NATIVE_PROGRAM  the native build's card24, for the native suite
//   CARD24_SHOTS           the folder the screenshots go to
// A setting that a suite needs and lacks is a fault of that suite, never a
// pass: missing() names it, and run.js counts the suite as skipped by it.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

function executable(file) {
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return fs.statSync(file).isFile();
  } catch (error) {
    return false;
  }
}

function onPath(names) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      if (folder !== '' && executable(path.join(folder, name))) {
        return path.join(folder, name);
      }
    }
  }
  return '';
}

function pagePath() {
  return process.env.CARD24_PAGE || '';
}

function chromiumPath() {
  return process.env.CARD24_CHROMIUM || onPath(['chromium', 'chromium-browser']);
}

function nativePath() {
  return process.env.CARD24_NATIVE_PROGRAM || '';
}

function shotsFolder() {
  return process.env.CARD24_SHOTS || '';
}

// Whether puppeteer-core is installed where this folder's scripts find it
// (web/node_modules, by `npm ci` in web/).
function driverInstalled() {
  try {
    require.resolve('puppeteer-core');
    require.resolve('axe-core');
    return true;
  } catch (error) {
    return false;
  }
}

// What each kind of suite needs, and how a missing one is told.
const Needs = {
  page: () => (fs.existsSync(pagePath()) ? '' :
    'the page (CARD24_PAGE, card24.html of a web build): ' + (pagePath() || 'not set')),
  native: () => (executable(nativePath()) ? '' :
    'the native program (configure the web build with -DCARD24_NATIVE_PROGRAM=' +
    '$PWD/build/card24): ' + (nativePath() || 'not given')),
  driver: () => (driverInstalled() ? '' :
    'puppeteer-core and axe-core (run `npm ci` in web/)'),
  chromium: () => (executable(chromiumPath()) ? '' :
    'Chromium (apt-get install chromium, or set CARD24_CHROMIUM): ' +
    (process.env.CARD24_CHROMIUM || 'none on PATH')),
};

// The needs among names that are not met, each told.
function missing(names) {
  return names.map((name) => Needs[name]()).filter((what) => what !== '');
}

// For a test file: stops it with the reasons where something it needs is
// missing, so that a file run alone fails rather than passes.
function requireAll(names) {
  const lacking = missing(names);
  if (lacking.length !== 0) {
    throw new Error('these tests need ' + lacking.join('; '));
  }
}

module.exports = { pagePath, chromiumPath, nativePath, shotsFolder, missing, requireAll };
