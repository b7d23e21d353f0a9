// Test helper: what readNumber() must agree with, the stream's own formatted
// extraction of a double, with the same handling of the outcomes.
#ifndef CARD24_TESTS_REFERENCE_READ_H_
#define CARD24_TESTS_REFERENCE_READ_H_

#include "dialogue/input.h"

#include <istream>
#include <limits>

namespace card24 {

inline ReadResult referenceRead(std::istream& in, double& value) {
  if (in >> value) {
    return ReadResult::Read;
  }
  if (in.eof()) {
    return ReadResult::Ended;
  }
  // On a number out of range the extraction stores the largest double with
  // the sign of the text; on text that is no number it stores 0.
  const bool tooLarge =
      value == std::numeric_limits<double>::max() || value == -std::numeric_limits<double>::max();
  in.clear();
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return tooLarge ? ReadResult::TooLarge : ReadResult::NotNumber;
}

}  // namespace card24

#endif  // CARD24_TESTS_REFERENCE_READ_H_
