// The page's two calls into the module, added to the module's own script
// (--post-js), so that the page and its test under node make them the same
// way: card24.readField(text) gives { message, value } for a field's text,
// card24.searchCard(numbers) { lines, count } for the four numbers and the
// margin, card24.marginReach(margin) whether any value can count under the
// margin: 'some', 'not positive' or 'too small'.
//
// Text goes into the module's memory with its length, so that the reader
// sees every character, a NUL among them; what the module gives back comes
// out of it, through the module's own helpers.
Module['readField'] = function (text) {
  const length = Module['lengthBytesUTF8'](text);
  const textAddress = Module['_malloc'](length + 1);
  const valueAddress = Module['_malloc'](8);
  Module['stringToUTF8'](text, textAddress, length + 1);
  const message =
    Module['UTF8ToString'](Module['_card24ReadField'](textAddress, length, valueAddress));
  const value = Module['getValue'](valueAddress, 'double');
  Module['_free'](valueAddress);
  Module['_free'](textAddress);
  return { message: message, value: value };
};

Module['searchCard'] = function (numbers) {
  const countAddress = Module['_malloc'](4);
  const lines = Module['UTF8ToString'](Module['_card24Solve'](numbers[0], numbers[1], numbers[2],
    numbers[3], numbers[4], countAddress));
  const count = Module['getValue'](countAddress, 'i32');
  Module['_free'](countAddress);
  return { lines: lines, count: count };
};

Module['marginReach'] = function (margin) {
  return ['some', 'not positive', 'too small'][Module['_card24MarginReach'](margin)];
};
