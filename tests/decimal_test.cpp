#include "text/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace card24 {
namespace {

// Writes value into exactly DecimalCapacity chars, so that the sanitizer
// build catches a write past the room the header promises, and checks that
// nothing after the returned end was touched.
std::string written(int value) {
  char buffer[DecimalCapacity];
  std::fill(std::begin(buffer), std::end(buffer), '#');
  const char* const begin = buffer;
  const char* const end = writeDecimal(buffer, value);
  if (end <= begin || end > std::end(buffer)) {
    ADD_FAILURE() << value << ": an end outside the room";
    return {};
  }
  for (const char* rest = end; rest < std::end(buffer); ++rest) {
    EXPECT_EQ(*rest, '#') << value << ": a byte written after the end";
  }
  return std::string(begin, end);
}

TEST(WriteDecimal, DigitsAndSign) {
  struct Case {
    int value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {1, "1"},
      {7, "7"},
      {9, "9"},
      {10, "10"},
      {24, "24"},
      {99, "99"},
      {100, "100"},
      {101, "101"},
      {999, "999"},
      {1000, "1000"},
      {10203, "10203"},
      {999999, "999999"},
      {1000000, "1000000"},
      {-1, "-1"},
      {-9, "-9"},
      {-10, "-10"},
      {-24, "-24"},
      {-100, "-100"},
      {-1000, "-1000"},
      {-999999, "-999999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written(c.value), c.text);
  }
}

// An int's extremes: INT_MIN's magnitude does not fit an int, and it is the
// longest text.
TEST(WriteDecimal, ExtremesOfInt) {
  char expected[32];
  std::snprintf(expected, sizeof expected, "%d", INT_MAX);
  EXPECT_EQ(written(INT_MAX), expected);
  std::snprintf(expected, sizeof expected, "%d", INT_MIN);
  EXPECT_EQ(written(INT_MIN), expected);
  EXPECT_EQ(std::string(expected).size(), DecimalCapacity);
  std::snprintf(expected, sizeof expected, "%d", INT_MIN + 1);
  EXPECT_EQ(written(INT_MIN + 1), expected);
}

// Each length, at both of its ends and beside them, and every value the
// program writes as a whole number (below a million), as printf's %d writes
// them.
TEST(WriteDecimal, AgreesWithPrintf) {
  std::vector<int> values;
  for (long long power = 1; power <= INT_MAX; power *= 10) {
    for (const long long value : {power - 1, power, power + 1, 2 * power - 1, 9 * power}) {
      if (value <= INT_MAX) {
        values.push_back(static_cast<int>(value));
        values.push_back(static_cast<int>(-value));
      }
    }
  }
  for (int value = -999999; value <= 999999; ++value) {
    values.push_back(value);
  }
  char expected[32];
  for (const int value : values) {
    std::snprintf(expected, sizeof expected, "%d", value);
    ASSERT_EQ(written(value), expected);
  }
}

}  // namespace
}  // namespace card24
