// The page's calls into the module, added to the module's own script
// (--post-js), so that the page and its test under node make them the same
// way: card24.readField(text) gives { message, value } for a field's text,
// card24.searchCard(numbers) { lines, count, countLine } for the four
// numbers and the margin, the console's lines, their number and the
// console's line that says it. card24.searchCard(numbers,
// { pairs, ways }) gives besides pairCount, the number of the pairing
// form's lines, which follow the console's in lines; with ways, lines is
// '' and ways the different ways, each { line, lines }: the first line
// that makes it, without its line end, and how many lines make it.
// card24.hintSteps(numbers) gives the hint for the four numbers and the
// margin: the steps of the card's first way and then its whole line, as
// an array of lines without line ends, [] where the card has no way.
// card24.marginReach(margin) says whether any value can count under the
// margin: 'some', 'not positive' or 'too small'.
// card24.checkAnswer(text, numbers) judges the player's own answer, the
// expression text, for the four numbers and the margin, and gives
// { right, message }: whether the search would count it and the verdict's
// sentence.
//
// Text goes into the module's memory with its length, so that the reader
// sees every character, a NUL among them; what the module gives back comes
// out of it, through the module's own helpers.
// use(address, length) with text in the module's memory, its length bytes
// of UTF-8 at address; gives what use gives.
function withText(text, use) {
  const length = Module['lengthBytesUTF8'](text);
  const address = Module['_malloc'](length + 1);
  Module['stringToUTF8'](text, address, length + 1);
  const result = use(address, length);
  Module['_free'](address);
  return result;
}

Module['readField'] = function (text) {
  return withText(text, function (textAddress, length) {
    const valueAddress = Module['_malloc'](8);
    const message =
      Module['UTF8ToString'](Module['_card24ReadField'](textAddress, length, valueAddress));
    const value = Module['getValue'](valueAddress, 'double');
    Module['_free'](valueAddress);
    return { message: message, value: value };
  });
};

Module['searchCard'] = function (numbers, options) {
  if (options && (options.pairs || options.ways)) {
    return searchMore(numbers, options);
  }
  const countAddress = Module['_malloc'](4);
  const lines = Module['UTF8ToString'](Module['_card24Solve'](numbers[0], numbers[1], numbers[2],
    numbers[3], numbers[4], countAddress));
  const count = Module['getValue'](countAddress, 'i32');
  Module['_free'](countAddress);
  return { lines: lines, count: count, countLine: countLine(count) };
};

function searchMore(numbers, options) {
  const countsAddress = Module['_malloc'](12);
  const text = Module['UTF8ToString'](Module['_card24SolveMore'](numbers[0], numbers[1],
    numbers[2], numbers[3], numbers[4], options.pairs ? 1 : 0, options.ways ? 1 : 0,
    countsAddress));
  const counts = [0, 1, 2].map(function (i) {
    return Module['getValue'](countsAddress + 4 * i, 'i32');
  });
  Module['_free'](countsAddress);
  const result =
    { lines: text, count: counts[0], countLine: countLine(counts[0]), pairCount: counts[1] };
  if (options.ways) {
    result.lines = '';
    result.ways = text.split('\n').slice(0, counts[2]).map(function (way) {
      const tab = way.indexOf('\t');
      return { line: way.slice(tab + 1), lines: Number(way.slice(0, tab)) };
    });
  }
  return result;
}

Module['hintSteps'] = function (numbers) {
  const countAddress = Module['_malloc'](4);
  const text = Module['UTF8ToString'](Module['_card24Hint'](numbers[0], numbers[1], numbers[2],
    numbers[3], numbers[4], countAddress));
  const count = Module['getValue'](countAddress, 'i32');
  Module['_free'](countAddress);
  return text.split('\n').slice(0, count);
};

function countLine(count) {
  return Module['UTF8ToString'](Module['_card24CountLine'](count));
}

Module['marginReach'] = function (margin) {
  return ['some', 'not positive', 'too small'][Module['_card24MarginReach'](margin)];
};

Module['checkAnswer'] = function (text, numbers) {
  return withText(text, function (textAddress, length) {
    const rightAddress = Module['_malloc'](4);
    const message = Module['UTF8ToString'](Module['_card24CheckAnswer'](textAddress, length,
      numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], rightAddress));
    const right = Module['getValue'](rightAddress, 'i32') === 1;
    Module['_free'](rightAddress);
    return { right: right, message: message };
  });
};

// The play's tiles. card24.tile(text, value) is a number of the card as a
// tile: the card's text for it and its value. card24.combine(left, right,
// op), op one of '+', '-', '*', '/', gives the tile of left op right,
// { text, value, exact, compound, expression }, or { refused: sentence }
// (play/tiles.h); left and right are tiles that these two calls gave.
Module['tile'] = function (text, value) {
  return { text: text, value: value, exact: '', compound: false, expression: text };
};

Module['combine'] = function (left, right, op) {
  function form(tile) {
    return tile.exact + '\n' + (tile.compound ? '1' : '0') + '\n' + tile.expression;
  }
  return withText(form(left), function (leftAddress, leftLength) {
    return withText(form(right), function (rightAddress, rightLength) {
      return JSON.parse(Module['UTF8ToString'](Module['_card24Combine'](left.value, leftAddress,
        leftLength, '+-*/'.indexOf(op), right.value, rightAddress, rightLength)));
    });
  });
};
