// The page's calls into the module, added to the module's own script
// (--post-js), so that the page and its tests under node make them the same
// way:
// - card24.readField(text) gives { message, value } for a field's text:
//   message '' where it reads as one number, value.
// - card24.viewCard(numbers) gives the record of the four numbers at the
//   margin, numbers being [a, b, c, d, margin]: everything the page shows of
//   that card, from one search (its fields: src/play/card_view.h).
// - card24.cardLevel(numbers) gives the level of the four numbers at the
//   margin, 'easy', 'medium', 'hard' or '' where nothing makes 24, as
//   their record would, for drawing cards; it writes no record.
// - card24.checkAnswer(text, numbers) judges the player's own answer, the
//   expression text, for the four numbers and the margin, and gives
//   { right, verdict, mark }: whether the search would count it, the
//   verdict's sentence, and null or [from, to], the characters of the text
//   to mark, counted from 0.
// What the module gives back is one JSON object, read by fromModule().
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

// The object that the module wrote as JSON at address.
function fromModule(address) {
  return JSON.parse(Module['UTF8ToString'](address));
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

Module['viewCard'] = function (numbers) {
  return fromModule(Module['_card24ViewCard'](numbers[0], numbers[1], numbers[2], numbers[3],
    numbers[4]));
};

Module['cardLevel'] = function (numbers) {
  return Module['UTF8ToString'](Module['_card24CardLevel'](numbers[0], numbers[1], numbers[2],
    numbers[3], numbers[4]));
};

Module['checkAnswer'] = function (text, numbers) {
  return withText(text, function (textAddress, length) {
    return fromModule(Module['_card24CheckAnswer'](textAddress, length, numbers[0], numbers[1],
      numbers[2], numbers[3], numbers[4]));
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
      return fromModule(Module['_card24Combine'](left.value, leftAddress, leftLength,
        '+-*/'.indexOf(op), right.value, rightAddress, rightLength));
    });
  });
};
