// The page's WebAssembly module under node, for the tests that need no
// browser: the module is the first script of the page as built, run as it
// stands (built for the web, it asks nothing of a browser), and its calls
// are those the page makes.
'use strict';

const fs = require('node:fs');
const vm = require('node:vm');

// The module of the page at pagePath, started.
function loadModule(pagePath) {
  const page = fs.readFileSync(pagePath, 'utf8');
  const script = /<script>([^]*?)<\/script>/.exec(page);
  if (script === null) {
    throw new Error(pagePath + ' holds no script');
  }
  // In this context, so that what the calls give is made of this
  // context's objects and compares with the tests' own.
  vm.runInThisContext(script[1], { filename: 'the module of ' + pagePath });
  const module = createCard24();
  if (!module.calledRun) {
    throw new Error('the module did not start at once');
  }
  return module;
}

// The keys of a card's record and what each holds.
const RecordTypes = {
  numbers: 'string',
  lines: 'lines',
  count: 'count',
  countLine: 'string',
  pairLines: 'lines',
  pairCount: 'count',
  pairCountLine: 'string',
  once: 'lines',
  oncePairs: 'lines',
  ways: 'lines',
  waysPairs: 'lines',
  waysCount: 'count',
  waysPairsCount: 'count',
  waysLine: 'string',
  waysPairsLine: 'string',
  note: 'string',
  notePairs: 'string',
  offerPairs: 'boolean',
  tryFirst: 'string',
  tryFirstPairs: 'string',
  hint: 'texts',
  hintNone: 'string',
  level: ['easy', 'medium', 'hard', ''],
  levelLine: 'string',
  dealt: 'string',
  reach: ['some', 'not positive', 'too small'],
};

// The module's calls, as the page makes them: one for a field, one that
// gives a card's whole record (its form: src/play/card_view.h), one that
// gives a card's level alone, for drawing cards, one that judges an
// answer, and the play's tiles, a number of the card and a step of two
// (play/tiles.h).
const moduleCalls = ['readField', 'viewCard', 'cardLevel', 'checkAnswer', 'tile', 'combine'];
const recordKeys = Object.keys(RecordTypes);
function cardRecord(module, numbers) {
  return module.viewCard(numbers);
}
function judgement(module, text, numbers) {
  return module.checkAnswer(text, numbers);
}

// Whether value is of the kind that RecordTypes names: a text of lines is
// empty or ends in a line end, a count a whole number from 0, texts an
// array of strings, and a list the values allowed.
function ofKind(value, kind) {
  if (Array.isArray(kind)) {
    return kind.includes(value);
  }
  switch (kind) {
    case 'lines':
      return typeof value === 'string' && (value === '' || value.endsWith('\n'));
    case 'count':
      return Number.isInteger(value) && value >= 0;
    case 'texts':
      return Array.isArray(value) && value.every((item) => typeof item === 'string');
    default:
      return typeof value === kind;
  }
}

// The five texts of a card read as the page reads its fields: the
// numbers, or null where some text does not read, and the messages.
function readTexts(module, texts) {
  const fields = texts.map((text) => module.readField(text));
  const messages = fields.map((field) => field.message);
  return {
    numbers: messages.every((message) => message === '') ? fields.map((f) => f.value) : null,
    messages,
  };
}

module.exports = {
  loadModule, moduleCalls, recordKeys, cardRecord, judgement, RecordTypes, ofKind, readTexts,
};
