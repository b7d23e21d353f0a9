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
// first flushes the output stream tied to the input.
//
// A failed read gives Failed, whichever way the buffer failed: an exception
// it throws sets badbit, as the stream's own extractions treat it, and never
// escapes; a buffer that fails by giving eof is asked why through the
// KeptError given, and what it names is the read's error. A number that
// such a failure may have cut short (its last character taken just before
// the failure) is not taken: what it would have been is not known.
#ifndef CARD24_DIALOGUE_INPUT_H_
#define CARD24_DIALOGUE_INPUT_H_

#include <istream>
#include <streambuf>

namespace card24 {

enum class ReadResult {
  Read,       // the item was read
  NotNumber,  // the text at hand is not a number; the rest of its line was discarded
  TooLarge,   // the number does not fit in a double; the rest of its line was discarded
  Ended,      // the input ended before the item was complete
  Failed,     // the stream buffer failed or threw before the item was known complete
};

// What a read gives: its result and, with Failed, the error that the buffer
// kept (0 where it keeps none, as a buffer that throws).
struct Reading {
  ReadResult result;
  int error;
};

// How the buffer under a stream says why it gave eof: the error it kept, or
// 0 at a plain end of the input (InputBuffer::keptError). Where none is
// given, eof is always the end of the input.
using KeptError = int (*)(const std::streambuf& buffer);

// Reads one double. After NotNumber or TooLarge the stream is usable again,
// positioned at the start of the next line. A number too small for a double
// is read as 0 with its sign.
Reading readNumber(std::istream& in, double& value, KeptError keptError = nullptr);

// Reads one character other than white space, converted by tolower() on its
// value as an unsigned char. Only that character is consumed; the rest of the
// line stays in the input. Gives Read, Ended or Failed.
Reading readAnswer(std::istream& in, char& answer, KeptError keptError = nullptr);

}  // namespace card24

#endif  // CARD24_DIALOGUE_INPUT_H_
