// Runs the page's WebAssembly module under node, for the page test
// (.ci/web.sh), many cards in a fraction of the time a browser takes.
//
//     node module_test.js PAGE < cards > shown
//
// The module is the first script of PAGE, card24.html as built, taken as
// it stands; built for the web, it runs under node all the same, since it
// asks nothing of a browser. Each line of the input is a card as five
// texts, the four numbers and the margin, a tab between them; each is read
// and searched through the module's own readField() and searchCard()
// (module_calls.js), as the page reads and searches the fields, and written
// as the page shows it:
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

function solve(numbers) {
  const result = card24.searchCard(numbers);
  return result.lines + 'count: ' + result.count + ' solutions were found.\n';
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
  const fields = texts.map(function (text) {
    return card24.readField(text);
  });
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
