// Reading the items of the dialogue from standard input.
//
// Both readers use the stream's formatted extraction, which skips white space
// first. A number is an optional sign, digits with an optional decimal point
// and an optional exponent; the first character that does not fit stays in
// the input. Nothing here writes to standard output.
#ifndef CARD24_DIALOGUE_INPUT_H_
#define CARD24_DIALOGUE_INPUT_H_

namespace card24 {

enum class ReadResult {
  Read,       // the item was read
  NotNumber,  // the text at hand is not a number; the rest of its line was discarded
  TooLarge,   // the number does not fit in a double; the rest of its line was discarded
  Ended,      // standard input ended (or failed) before the item was complete
};

// Reads one double. After NotNumber or TooLarge the stream is usable again,
// positioned at the start of the next line.
ReadResult readNumber(double& value);

// Reads one character other than white space, converted by tolower() on its
// value as an unsigned char. Only that character is consumed; the rest of the
// line stays in the input. Gives Read or Ended.
ReadResult readAnswer(char& answer);

}  // namespace card24

#endif  // CARD24_DIALOGUE_INPUT_H_
