#include "solver/solution_line.h"

#include "solver/operators.h"
#include "support/collected_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

// Formats into a buffer of exactly SolutionLineCapacity chars, so that the
// sanitizer build catches any line that runs past it.
std::string formatted(int shape, double a, double b, double c, double d, int o1, int o2, int o3,
                      double value) {
  std::vector<char> buffer(SolutionLineCapacity);
  const NumberText numbers[4] = {numberText(a), numberText(b), numberText(c), numberText(d)};
  const std::size_t length = formatSolutionLine(buffer.data(), shape, numbers, o1, o2, o3, value);
  EXPECT_LE(length, SolutionLineCapacity);
  return std::string(buffer.data(), length);
}

TEST(SolutionLine, NumbersInTheDefaultFloatingFormat) {
  struct Case {
    double number;
    const char* text;
  };
  const Case cases[] = {
      {8.0, "8"},
      {0.0, "0"},
      {9, "9"},
      {10, "10"},
      {99, "99"},
      {99.5, "99.5"},
      {100, "100"},
      {2.50, "2.5"},
      {1.23456789, "1.23457"},
      // Where %g would write -0: the rule of zeros, not the shortcut for
      // whole numbers, writes it.
      {-0.0, "0"},
      {-4, "-4"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {123456, "123456"},
      // Around a million the whole numbers leave plain digits for exponent form.
      {999999, "999999"},
      {-999999, "-999999"},
      {999999.4, "999999"},
      {-999999.4, "-999999"},
      {999999.5, "1e+06"},
      {-999999.5, "-1e+06"},
      {1e6, "1e+06"},
      {-1e6, "-1e+06"},
      {1234567, "1.23457e+06"},
      {2147483648.0, "2.14748e+09"},
      {1e30, "1e+30"},
      {-2.5e-300, "-2.5e-300"},
      {1.7976931348623157e308, "1.79769e+308"},
      {4.9e-324, "4.94066e-324"},
  };
  for (const Case& c : cases) {
    // One number in two places: as an operand and as the value.
    EXPECT_EQ(formatted(1, c.number, 1, 1, 1, Multiply, Multiply, Multiply, c.number),
              std::string("((") + c.text + " * 1) * 1) * 1 = " + c.text + "\n");
  }
}

TEST(SolutionLine, EachShapeHasItsBrackets) {
  const std::string lines[] = {
      "((20 - 8) / 2) + 1 = 7\n",
      "(20 - (8 / 2)) + 1 = 7\n",
      "20 - ((8 / 2) + 1) = 7\n",
      "20 - (8 / (2 + 1)) = 7\n",
  };
  for (int shape = 1; shape <= 4; ++shape) {
    EXPECT_EQ(formatted(shape, 20, 8, 2, 1, Subtract, Divide, Add, 7), lines[shape - 1]);
  }
}

// Five numbers of the longest form there is, in every shape: the whole line
// must come out, within the capacity.
TEST(SolutionLine, LongestNumbersAreWrittenWhole) {
  const double longest = -1.234567e-308;
  const std::string n = "-1.23457e-308";
  const std::string lines[] = {
      "((" + n + " / " + n + ") / " + n + ") / " + n + " = " + n + "\n",
      "(" + n + " / (" + n + " / " + n + ")) / " + n + " = " + n + "\n",
      n + " / ((" + n + " / " + n + ") / " + n + ") = " + n + "\n",
      n + " / (" + n + " / (" + n + " / " + n + ")) = " + n + "\n",
  };
  for (int shape = 1; shape <= 4; ++shape) {
    EXPECT_EQ(formatted(shape, longest, longest, longest, longest, Divide, Divide, Divide, longest),
              lines[shape - 1]);
  }
}

// The line goes to the output whole, in one call, and what the output says
// of it is what printSolution() says.
TEST(PrintSolution, HandsTheOutputOneWholeLine) {
  const NumberText numbers[4] = {numberText(1), numberText(2), numberText(3), numberText(4)};
  for (bool refusing : {false, true}) {
    CollectedLines output;
    output.room = refusing ? 0 : -1;
    EXPECT_EQ(printSolution(1, numbers, Add, Add, Multiply, 24, linesInto(output)), !refusing);
    EXPECT_EQ(output.calls, 1);
    EXPECT_EQ(output.text, refusing ? "" : "((1 + 2) + 3) * 4 = 24\n");
  }
}

}  // namespace
}  // namespace card24_test
