/*
 * Turns a read's result into static text, which callers must not free.
 */
#include "reading/read_message.h"

namespace card24 {

const char* readMessage(ReadResult result) {
  switch (result) {
    case ReadResult::NotNumber:
      return "not a number";
    case ReadResult::TooLarge:
      return "number too large for a double";
    case ReadResult::Read:
    case ReadResult::Ended:
      break;
  }
  // A value outside the enumerators also ends here, so the result is never null.
  return "";
}

}  // namespace card24
