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
// A card with a message gets neither lines nor a count line. A sixth text,
// "pairs", "ways" or "pairs ways", asks for what the page offers beyond
// the console's lines: the lines of the pairing form follow the console's,
// and "pairs: N" the count line; with ways, each way is written as the
// number of lines that make it, a tab and its first line, and "ways: N"
// follows.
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

function solve(numbers, more) {
  const options = { pairs: more.includes('pairs'), ways: more.includes('ways') };
  const result = card24.searchCard(numbers, options);
  let text = options.ways ? result.ways.map(function (way) {
    return way.lines + '\t' + way.line + '\n';
  }).join('') : result.lines;
  text += 'count: ' + result.count + ' solutions were found.\n';
  if (options.pairs) {
    text += 'pairs: ' + result.pairCount + '\n';
  }
  if (options.ways) {
    text += 'ways: ' + result.ways.length + '\n';
  }
  return text;
}

let out = '';
for (const card of fs.readFileSync(0, 'utf8').split('\n')) {
  if (card === '') {
    continue;
  }
  const texts = card.split('\t');
  if (texts.length !== 5 && texts.length !== 6) {
    throw new Error('not five texts: ' + card);
  }
  const more = texts.length === 6 ? texts.pop().split(' ') : [];
  const fields = texts.map(function (text) {
    return card24.readField(text);
  });
  const bad = fields.some(function (field) {
    return field.message !== '';
  });
  out += '== ' + texts.join(' ') + '\n' +
    (bad ? 'count: \n' : solve(fields.map(function (field) {
      return field.value;
    }), more)) +
    'errors: ' + fields.map(function (field) {
      return field.message;
    }).join('|') + '\n';
}
process.stdout.write(out);
