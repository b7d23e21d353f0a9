// The tools of the page's tests are pinned, and installing them (`npm ci`
// in web/) downloads no browser: the driver is puppeteer-core, which
// drives the system's Chromium, never a package that fetches a browser of
// its own; no package runs a script at install time, which is how one
// would; and every package the lockfile names is a registry tarball of
// that package, with its hash.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const web = path.join(__dirname, '..');
const manifest = JSON.parse(fs.readFileSync(path.join(web, 'package.json'), 'utf8'));
const lock = JSON.parse(fs.readFileSync(path.join(web, 'package-lock.json'), 'utf8'));

// Packages that download a browser when installed or bring one.
const BrowserPackages = new RegExp('^(puppeteer|playwright|playwright-core|@playwright/.*|' +
  'chromedriver|chromium|electron|selenium-webdriver)$');

test('the tools are pinned to one version each, and the lockfile holds the same', () => {
  assert.deepEqual(Object.keys(manifest.devDependencies).sort(), ['axe-core', 'puppeteer-core']);
  for (const [name, version] of Object.entries(manifest.devDependencies)) {
    assert.match(version, /^\d+\.\d+\.\d+$/, name);
    assert.equal(lock.packages['node_modules/' + name].version, version, name);
  }
  assert.equal(manifest.dependencies, undefined);
  assert.ok(lock.lockfileVersion >= 2);
  assert.deepEqual(lock.packages[''].devDependencies, manifest.devDependencies);
});

test('installing downloads no browser', () => {
  const names = Object.keys(lock.packages).filter((key) => key !== '')
    .map((key) => key.slice(key.lastIndexOf('node_modules/') + 'node_modules/'.length));
  assert.deepEqual(names.filter((name) => BrowserPackages.test(name)), []);
  for (const [key, entry] of Object.entries(lock.packages)) {
    assert.notEqual(entry.hasInstallScript, true, key + ' runs a script at install time');
  }
  assert.deepEqual(Object.keys(manifest.scripts || {})
    .filter((script) => /^(pre|post)?install$|^prepare$/.test(script)), []);
});

test('every package is its registry tarball, with its hash', () => {
  for (const [key, entry] of Object.entries(lock.packages)) {
    if (key === '') {
      continue;
    }
    const name = key.slice(key.lastIndexOf('node_modules/') + 'node_modules/'.length);
    assert.match(entry.integrity || '', /^sha512-/, key);
    assert.equal(entry.link, undefined, key);
    // Where the lockfile records where a tarball came from (npm may leave
    // it to the registry set up), it is the registry's tarball of this
    // package at this version.
    if (entry.resolved !== undefined) {
      const base = name.slice(name.lastIndexOf('/') + 1);
      assert.ok(entry.resolved.startsWith('https://') &&
        entry.resolved.endsWith('/' + name + '/-/' + base + '-' + entry.version + '.tgz'),
        key + ': ' + entry.resolved);
    }
  }
});
