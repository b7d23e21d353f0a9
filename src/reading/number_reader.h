// Reading a number from a text (reading/text_source.h), as the console reads
// each number of a card and the margin, and the web page each field.
//
// A number is what the stream's formatted extraction of a double takes in the
// classic locale: after white space, an optional sign, digits with an optional
// decimal point (at least one digit in all) and an optional exponent (e or E,
// an optional sign, digits). The characters are taken while they fit that
// form; the first one that does not stays in the text, and if what was taken
// is not a whole number ("-", ".", "1e") the read fails. readNumber() takes
// the same characters and gives the same value and the same failures as that
// extraction (which, at the end of the text, sorts no number and a number
// cut short alike as the end), but keeps at most a few hundred characters of
// a number however long it is, so that a hostile line of a million digits
// costs no memory.
#ifndef CARD24_READING_NUMBER_READER_H_
#define CARD24_READING_NUMBER_READER_H_

#include "reading/text_source.h"

namespace card24 {

enum class ReadResult {
  Read,       // the item was read
  NotNumber,  // the text at hand is not a number
  TooLarge,   // the number does not fit in a double
  Ended,      // the text ended before the item began
};

// Reads one double. A number too small for a double is read as 0 with its
// sign. The text ends the read (Ended) only where nothing but white space
// comes before its end: a number whose last character is the last of the
// text is read, and text that the end cuts short ("1e", "-") is not a
// number, as it would be on a line of its own. After NotNumber or TooLarge
// the text is at the first character that does not fit, or at its end.
ReadResult readNumber(TextSource& text, double& value);

// Takes the rest of the line, its line end included, so that what is read
// after a bad number starts on the next line, as a user who typed it would
// start again.
void discardLine(TextSource& text);

}  // namespace card24

#endif  // CARD24_READING_NUMBER_READER_H_
