#include "dialogue/input.h"

#include <cctype>
#include <iostream>
#include <limits>

namespace card24 {

ReadResult readNumber(double& value) {
  std::istream& in = std::cin;
  if (in >> value) {
    return ReadResult::Read;
  }
  // A number cut short by the end of input ("1e" and then nothing) is an
  // end of input, not a bad number: there is nothing left to read anew.
  if (in.eof() || in.bad()) {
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

ReadResult readAnswer(char& answer) {
  char typed = 0;
  if (!(std::cin >> typed)) {
    return ReadResult::Ended;
  }
  // tolower() takes an unsigned char value; a plain char above 127 is
  // negative here and would be outside its domain.
  answer = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
  return ReadResult::Read;
}

}  // namespace card24
