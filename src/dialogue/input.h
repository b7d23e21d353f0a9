// Reading the items of the dialogue.
//
// A number is what the stream's formatted extraction of a double takes in the
// classic locale: after white space, an optional sign, digits with an optional
// decimal point (at least one digit in all) and an optional exponent (e or E,
// an optional sign, digits). The characters are taken while they fit that
// form; the first one that does not stays in the input, and if what was taken
// is not a whole number ("-", ".", "1e") the read fails. readNumber() takes
// the same characters and gives the same value and the same failures as that
// extraction, but keeps at most a few hundred characters of a number however
// long it is, so that a hostile line of a million digits costs no memory.
// Nothing here writes to the streams, except that, like any extraction, a read
// first flushes the output stream tied to the input. No exception escapes:
// one thrown by the stream buffer sets badbit and gives Failed, as the
// stream's own extractions treat it. A buffer that fails by returning eof
// looks like the end of the input here; its caller asks the buffer why.
#ifndef CARD24_DIALOGUE_INPUT_H_
#define CARD24_DIALOGUE_INPUT_H_

#include <istream>

namespace card24 {

enum class ReadResult {
  Read,       // the item was read
  NotNumber,  // the text at hand is not a number; the rest of its line was discarded
  TooLarge,   // the number does not fit in a double; the rest of its line was discarded
  Ended,      // the input ended before the item was complete
  Failed,     // the stream buffer failed or threw before the item was complete
};

// Reads one double. After NotNumber or TooLarge the stream is usable again,
// positioned at the start of the next line. A number too small for a double
// is read as 0 with its sign.
ReadResult readNumber(std::istream& in, double& value);

// Reads one character other than white space, converted by tolower() on its
// value as an unsigned char. Only that character is consumed; the rest of the
// line stays in the input. Gives Read, Ended or Failed.
ReadResult readAnswer(std::istream& in, char& answer);

}  // namespace card24

#endif  // CARD24_DIALOGUE_INPUT_H_
