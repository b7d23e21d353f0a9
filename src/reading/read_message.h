// What the console and the web page say of a number that does not read.
#ifndef CARD24_READING_READ_MESSAGE_H_
#define CARD24_READING_READ_MESSAGE_H_

#include "reading/number_reader.h"

namespace card24 {

// "not a number" for NotNumber, "number too large for a double" for
// TooLarge; "" for Read and for Ended, which the number is not at fault for.
const char* readMessage(ReadResult result);

}  // namespace card24

#endif  // CARD24_READING_READ_MESSAGE_H_
