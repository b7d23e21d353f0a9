// The page in the system's Chromium, driven by puppeteer-core, for the
// tests that need a browser and for the page's speed script. Nothing here
// downloads a browser: puppeteer-core drives the one given (settings.js).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');
const settings = require('./settings');

// The flags of a headless Chromium that asks nothing of the network and
// keeps nothing between runs; the profile is a fresh folder. Chromium's
// sandbox refuses to start as root, and only there is it left out.
function browserFlags() {
  const flags = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--hide-scrollbars',
    // Hundreds of cards a second, each putting its address into the
    // history, are more than a person sends; Chromium would drop some.
    '--disable-ipc-flooding-protection'];
  if (process.getuid?.() === 0) {
    flags.push('--no-sandbox');
  }
  return flags;
}

// A browser, and close() that ends it and removes its profile.
async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'card24-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: settings.chromiumPath(),
    headless: true,
    userDataDir: profile,
    args: browserFlags(),
    timeout: 60000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The address of the page as built, with a query.
function pageAddress(query, pageFile = settings.pagePath()) {
  const address = pathToFileURL(pageFile).href;
  return query ? address + '?' + query : address;
}

// Before the page's own scripts, in every document the tab opens: whether
// the page had started when its load event fired, by both of its signs.
// CDP adds it, past the page's Content-Security-Policy, as the driver's
// own code.
function atLoad() {
  let event = false;
  document.addEventListener('card24-ready', () => { event = true; });
  addEventListener('load', () => {
    window.card24AtLoad = document.documentElement.getAttribute('data-card24') +
      (event ? ' with card24-ready' : ' without card24-ready');
  });
}

// A tab of the browser or of one of its contexts, whose every warning and
// error, logged or thrown, is kept in tab.logged, for the tests to count as
// faults.
async function newTab(browser) {
  const tab = await browser.newPage();
  tab.logged = [];
  tab.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      tab.logged.push(message.type() + ': ' + message.text());
    }
  });
  tab.on('pageerror', (error) => tab.logged.push('thrown: ' + error.message));
  await tab.evaluateOnNewDocument(atLoad);
  return tab;
}

// Opens the page with the query, as a link does, and waits for its load
// event; a page that had not started by then is a fault.
async function openAt(tab, query, pageFile) {
  await tab.goto(pageAddress(query, pageFile), { waitUntil: 'load', timeout: 30000 });
  const ready = await tab.evaluate(() => window.card24AtLoad);
  if (ready !== 'ready with card24-ready') {
    throw new Error('the page had not started by its load event (' + ready + '): ' +
      (await tab.$eval('#count', (count) => count.textContent)) + ' ' + tab.logged.join('; '));
  }
}

// The window's size and the colour scheme. A phone's width is a phone's
// window (mobile), set before the page is opened, since a change of it
// reloads the page.
async function setView(tab, { width, height, scheme }) {
  await tab.setViewport({ width, height, deviceScaleFactor: 1, isMobile: width < 600 });
  await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
}

const Desktop = { name: 'desktop', width: 1280, height: 900 };
const Phone = { name: 'phone', width: 390, height: 844 };

const FieldIds = ['first', 'second', 'third', 'fourth', 'margin'];

// What the page shows, by its hooks (the head of web/page.js).
async function shownOf(tab) {
  return tab.evaluate((fieldIds) => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      fields: fieldIds.map((id) => document.getElementById(id).value),
      errors: fieldIds.map((id) => text(id + '-error')),
      invalid: fieldIds.filter((id) =>
        document.getElementById(id).getAttribute('aria-invalid') === 'true'),
      solutions: text('solutions'),
      count: text('count'),
      pairsCount: text('pairs-count'),
      waysCount: text('ways-count'),
      note: text('note'),
      verdict: text('verdict'),
      judged: document.getElementById('verdict').getAttribute('data-verdict'),
      hints: text('hints'),
      reveal: !document.getElementById('reveal').hidden,
      choices: ['once', 'pairs', 'ways', 'hide']
        .filter((id) => document.getElementById(id).checked),
      focus: document.activeElement === null ? '' : document.activeElement.id,
      search: location.search,
    };
  }, FieldIds);
}

// The query of the page's address, decoded: "card=3 3 8 8&margin=0.001".
function addressOf(shown) {
  return [...new URLSearchParams(shown.search)].map(([name, value]) => name + '=' + value)
    .join('&');
}

// Puts the texts into the fields, as typed and without sending them.
async function fillCard(tab, texts) {
  await tab.evaluate((fieldIds, values) => {
    fieldIds.forEach((id, i) => { document.getElementById(id).value = values[i]; });
  }, FieldIds, texts);
}

// Puts the text into the element with this id as a person types it: the
// focus on it, what it held selected and typed over.
async function typeInto(tab, id, text) {
  await tab.focus('#' + id);
  await tab.evaluate(() => document.activeElement.select());
  await tab.keyboard.sendCharacter(text);
}

// A press as the keyboard gives it: the focus on the control, then Enter.
async function pressKey(tab, id, key = 'Enter') {
  await tab.focus('#' + id);
  await tab.keyboard.press(key);
}

async function clickOn(tab, id) {
  await tab.evaluate((target) => document.getElementById(target).click(), id);
}

const Operators = { '+': 'op-add', '-': 'op-subtract', '*': 'op-multiply', '/': 'op-divide' };

// Taps the nth tile of Play that shows this value.
async function tapTile(tab, value, nth = 0) {
  await tab.evaluate((shown, n) => {
    const tiles = [...document.querySelectorAll('#tiles .tile')]
      .filter((tile) => tile.getAttribute('data-value') === shown);
    if (tiles[n] === undefined) {
      throw new Error('no tile ' + shown + ' (' + n + ')');
    }
    tiles[n].click();
  }, value, nth);
}

// Steps of Play, each [left, op, right] with op one of + - * /, or
// [left, op, right, nth] for the nth tile of right's value: a tile of each
// value tapped in turn, with the operator between.
async function tileSteps(tab, list) {
  for (const [left, op, right, nth = 0] of list) {
    await tapTile(tab, left);
    await clickOn(tab, Operators[op]);
    await tapTile(tab, right, nth);
  }
}

// What overflows the window sideways, the page itself or the lines: [] when
// nothing does.
async function overflows(tab) {
  return tab.evaluate(() => {
    const wide = [];
    if (document.documentElement.scrollWidth > window.innerWidth) {
      wide.push('the page, ' + document.documentElement.scrollWidth + ' px in ' +
        window.innerWidth);
    }
    for (const element of document.querySelectorAll('#solutions, #hints, #verdict, .panel')) {
      if (element.scrollWidth > element.clientWidth + 1) {
        wide.push((element.id || element.className) + ', ' + element.scrollWidth + ' px in ' +
          element.clientWidth);
      }
    }
    return wide;
  });
}

// Those of the controls with these ids that are not wholly within the
// first screen of the page, unscrolled.
async function belowFirstScreen(tab, ids) {
  return tab.evaluate((targets) => {
    scrollTo(0, 0);
    return targets.filter((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return box.width === 0 || box.top < 0 || box.bottom > window.innerHeight ||
        box.left < 0 || box.right > window.innerWidth;
    });
  }, ids);
}

// The whole page as a PNG, where a folder for screenshots is given.
async function screenshot(tab, name) {
  const folder = settings.shotsFolder();
  if (folder === '') {
    return;
  }
  fs.mkdirSync(folder, { recursive: true });
  await tab.screenshot({ path: path.join(folder, name + '.png'), fullPage: true });
}

// axe-core's rules of WCAG 2.1 at levels A and AA.
const WcagTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The page as it stands against those rules: each violation with the
// elements it is found on, [] where there is none. axe comes in as the
// driver's own code, which the page's policy does not govern; the page
// itself stays as it is.
//
// A text of a character or two, a tile's number, or a sign such as the
// operators' − (beyond the letters axe reads as text), axe does not judge
// by its contrast: it leaves such an element undecided, where the contrast
// is too low or it cannot tell. Here each is measured by axe's own colour
// functions and held to the ratio of its size, 3:1 for large text, 4.5:1
// for other.
async function accessibilityFaults(tab) {
  if (!(await tab.evaluate(() => typeof window.axe === 'object'))) {
    await tab.evaluate(axeSource);
  }
  const violations = await tab.evaluate(async (tags) => {
    const result = await window.axe.run(document,
      { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations', 'incomplete'] });
    const faults = result.violations.map((rule) => rule.id + ' (' + rule.impact + '): ' +
      rule.help + ' at ' + rule.nodes.map((node) => node.target.join(' ') + ' [' +
        node.failureSummary.replace(/\s+/g, ' ') + ']').join(', '));
    const short = result.incomplete.filter((rule) => rule.id === 'color-contrast')
      .flatMap((rule) => rule.nodes)
      .filter((node) => node.any.some((check) => check.data !== null &&
        ['shortTextContent', 'nonBmp'].includes(check.data.messageKey)));
    const color = window.axe.commons.color;
    for (const node of short) {
      const element = document.querySelector(node.target.join(' '));
      // A cell of a table scrolled sideways is measured where it is seen;
      // axe measures the page as it stands when set up.
      element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      window.axe.setup(document);
      const background = color.getBackgroundColor(element, []);
      const text = background && color.getForegroundColor(element, false, background);
      window.axe.teardown();
      const style = getComputedStyle(element);
      const size = parseFloat(style.fontSize);
      const large = size >= 24 || (size >= 18.66 && Number(style.fontWeight) >= 700);
      const ratio = text ? color.getContrast(background, text) : 0;
      if (ratio < (large ? 3 : 4.5)) {
        faults.push('the contrast of ' + node.target.join(' ') + ' "' + element.textContent +
          '": ' + (text ? text.toHexString() + ' on ' + background.toHexString() + ', ' +
            ratio.toFixed(2) + ':1' : 'its colours cannot be told') + ', below ' +
          (large ? '3:1' : '4.5:1'));
      }
    }
    return faults;
  }, WcagTags);
  return violations;
}

// The accessibility tree's role and name of the element with this id, and
// how it is read out as it changes ("off" where it is not live).
async function accessibleOf(tab, id) {
  const session = await tab.createCDPSession();
  try {
    const { root } = await session.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await session.send('DOM.querySelector',
      { nodeId: root.nodeId, selector: '#' + id });
    const { nodes } = await session.send('Accessibility.getPartialAXTree',
      { nodeId, fetchRelatives: false });
    const node = nodes[0];
    const live = (node.properties || []).find((property) => property.name === 'live');
    return {
      role: node.role ? node.role.value : 'none',
      name: node.name ? node.name.value : '',
      live: live ? live.value.value : 'off',
    };
  } finally {
    await session.detach();
  }
}

module.exports = {
  browserFlags, launchBrowser, pageAddress, newTab, openAt, setView, Desktop, Phone, FieldIds,
  shownOf, addressOf, fillCard, typeInto, pressKey, clickOn, tapTile, tileSteps, overflows,
  belowFirstScreen, screenshot, accessibilityFaults, accessibleOf,
};
