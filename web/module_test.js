// Runs the page's WebAssembly module under node, for the page test
// (.ci/web.sh), many cards in a fraction of the time a browser takes.
//
//     node module_test.js PAGE < cards > shown
//
// The module is the first script of PAGE, card24.html as built, taken as
// it stands; built for the web, it runs under node all the same, since it
// asks nothing of a browser. Each line of the input is a card as five texts, the four
// numbers and the margin, a tab between them; each is read and searched as
// the page reads and searches the fields, and written as the page shows it:
//
//     == the five texts, a blank between them
//     the solution lines, then: count: the count line
//     errors: the five messages, | between them
//
// A card with a message gets neither lines nor a count line.
'use strict';

const fs = require('fs');
const vm = require('vm');

const page = fs.readFileSync(process.argv[2], 'utf8');
const script = /<script>([^]*?)<\/script>/.exec(page);
if (script === null) {
  throw new Error(process.argv[2] + ' holds no script');
}
vm.runInThisContext(script[1], { filename: 'the module of ' + process.argv[2] });
const card24 = createCard24();  // eslint-disable-line no-undef
if (!card24.calledRun) {
  throw new Error('the module did not start at once');
}

function readField(text) {
  const length = card24.lengthBytesUTF8(text);
  const textAddress = card24._malloc(length + 1);
  const valueAddress = card24._malloc(8);
  card24.stringToUTF8(text, textAddress, length + 1);
  const message = card24.UTF8ToString(card24._card24ReadField(textAddress, length, valueAddress));
  const value = card24.getValue(valueAddress, 'double');
  card24._free(valueAddress);
  card24._free(textAddress);
  return { message: message, value: value };
}

function solve(numbers) {
  const countAddress = card24._malloc(4);
  const lines = card24.UTF8ToString(card24._card24Solve(numbers[0], numbers[1], numbers[2],
    numbers[3], numbers[4], countAddress));
  const count = card24.getValue(countAddress, 'i32');
  card24._free(countAddress);
  return lines + 'count: ' + count + ' solutions were found.\n';
}

let out = '';
for (const card of fs.readFileSync(0, 'utf8').split('\n')) {
  if (card === '') {
    continue;
  }
  const texts = card.split('\t');
  if (texts.length !== 5) {
    throw new Error('not five texts: ' + card);
  }
  const fields = texts.map(readField);
  const bad = fields.some(function (field) {
    return field.message !== '';
  });
  out += '== ' + texts.join(' ') + '\n' +
    (bad ? 'count: \n' : solve(fields.map(function (field) {
      return field.value;
    }))) +
    'errors: ' + fields.map(function (field) {
      return field.message;
    }).join('|') + '\n';
}
process.stdout.write(out);
