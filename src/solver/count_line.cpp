#include "solver/count_line.h"

#include <charconv>
#include <cstring>

namespace card24 {

std::size_t formatCountLine(char* line, int count) {
  static const char Words[] = " solutions were found.";
  // At most 11 characters of the number, then the words: within the
  // capacity, so that to_chars cannot fail.
  char* const end = std::to_chars(line, line + CountLineCapacity, count).ptr;
  std::memcpy(end, Words, sizeof Words - 1);
  return static_cast<std::size_t>(end - line) + sizeof Words - 1;
}

}  // namespace card24
