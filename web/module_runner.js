// Runs the page's WebAssembly module under node, for the page's tests: many
// calls in a fraction of the time a browser takes.
//
//     node module_runner.js PAGE < calls > results
//
// The module is the first script of PAGE, card24.html as built, taken as it
// stands; built for the web, it runs under node all the same, since it asks
// nothing of a browser. Each line of the input is a JSON array, the name of
// one of the module's calls (module_calls.js) and its arguments, such as
// ["searchCard", [3, 3, 8, 8, 0.001], {"pairs": true}]; each line of the
// output is the JSON of what that call returned, written as soon as the call
// is made, so that a test can ask one call at a time. A double that JSON
// cannot hold travels as an object: {"double": "Infinity"}, and likewise
// "-Infinity", "NaN" and "-0", anywhere in an argument or a result.
'use strict';

const fs = require('fs');
const readline = require('readline');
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

const special = { 'Infinity': Infinity, '-Infinity': -Infinity, 'NaN': NaN, '-0': -0 };

function argument(value) {
  if (Array.isArray(value)) {
    return value.map(argument);
  }
  if (value !== null && typeof value === 'object') {
    if (Object.prototype.hasOwnProperty.call(value, 'double')) {
      return special[value.double];
    }
    const object = {};
    for (const key of Object.keys(value)) {
      object[key] = argument(value[key]);
    }
    return object;
  }
  return value;
}

function result(key, value) {
  if (typeof value !== 'number' || (Number.isFinite(value) && !Object.is(value, -0))) {
    return value;
  }
  return { double: Object.is(value, -0) ? '-0' : String(value) };
}

readline.createInterface({ input: process.stdin, crlfDelay: Infinity }).on('line', (line) => {
  if (line === '') {
    return;
  }
  const call = JSON.parse(line);
  const name = call[0];
  if (typeof card24[name] !== 'function') {
    throw new Error('the module has no call ' + name);
  }
  process.stdout.write(JSON.stringify(card24[name].apply(null, call.slice(1).map(argument)),
    result) + '\n');
});
