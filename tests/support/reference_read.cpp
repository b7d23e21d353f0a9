#include "support/reference_read.h"

#include <limits>

namespace card24_test {

using card24::ReadResult;

ReadResult referenceRead(std::istream& in, double& value) {
  // The extraction fails at the end of the text with nothing but white space
  // before it and on a number that the end cut short alike; readNumber()
  // takes only the first as the end.
  if ((in >> std::ws).eof()) {
    return ReadResult::Ended;
  }
  if (in >> value) {
    return ReadResult::Read;
  }
  // On a number out of range the extraction stores the largest double with
  // the sign of the text; on text that is no number it stores 0.
  const bool tooLarge =
      value == std::numeric_limits<double>::max() || value == -std::numeric_limits<double>::max();
  in.clear();
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return tooLarge ? ReadResult::TooLarge : ReadResult::NotNumber;
}

}  // namespace card24_test
