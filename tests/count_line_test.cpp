#include "solver/count_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace card24 {
namespace {

// Into a buffer of exactly CountLineCapacity chars, so that the sanitizer
// build catches a line that runs past it: the longest int is the least.
TEST(CountLine, TheCountThenTheWordsForAnyInt) {
  struct Case {
    int count;
    const char* line;
  };
  const Case cases[] = {
      {0, "0 solutions were found."},
      {1, "1 solutions were found."},
      {192, "192 solutions were found."},
      {INT_MAX, "2147483647 solutions were found."},
      {INT_MIN, "-2147483648 solutions were found."},
  };
  for (const Case& c : cases) {
    std::vector<char> line(CountLineCapacity);
    EXPECT_EQ(std::string(line.data(), formatCountLine(line.data(), c.count)), c.line) << c.count;
  }
}

}  // namespace
}  // namespace card24
