// Solution lines collected into a string, in place of standard output.
#ifndef CARD24_TESTS_SUPPORT_COLLECTED_LINES_H_
#define CARD24_TESTS_SUPPORT_COLLECTED_LINES_H_

#include "solver/search.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace card24_test {

// What a LineOutput from linesInto() was given. It takes room lines (any
// number while room is negative) and refuses the rest, as an output that
// has failed does; calls counts the refused ones too.
struct CollectedLines {
  std::string text;
  int calls = 0;
  int room = -1;

  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      result.push_back(line);
    }
    return result;
  }
};

inline card24::LineOutput linesInto(CollectedLines& collected) {
  const auto write = [](void* context, const char* line, std::size_t length) {
    CollectedLines& into = *static_cast<CollectedLines*>(context);
    ++into.calls;
    if (into.room == 0) {
      return false;
    }
    if (into.room > 0) {
      --into.room;
    }
    into.text.append(line, length);
    return true;
  };
  return {write, &collected};
}

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_COLLECTED_LINES_H_
