#include "solver/solution_line.h"

#include "solver/operators.h"
#include "support/redirected_streams.h"
#include "support/test_streams.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace card24 {
namespace {

// Formats into a buffer of exactly SolutionLineCapacity chars, so that the
// sanitizer build catches any line that runs past it.
std::string formatted(int shape, double a, double b, double c, double d, int o1, int o2, int o3,
                      double value) {
  std::vector<char> buffer(SolutionLineCapacity);
  const std::size_t length =
      formatSolutionLine(buffer.data(), shape, a, b, c, d, o1, o2, o3, value);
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
      // One and two digits have a path of their own.
      {0.0, "0"},
      {9, "9"},
      {10, "10"},
      {99, "99"},
      {99.5, "99.5"},
      {100, "100"},
      {2.50, "2.5"},
      {1.23456789, "1.23457"},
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

// Takes what fits, as LimitedOutput does, and fails every flush, as a device
// that refuses the write does.
class RefusingOutput : public LimitedOutput {
 public:
  using LimitedOutput::LimitedOutput;

 protected:
  int sync() override { return -1; }
};

// Takes what fits, then throws, as some stream buffers do where they fail.
class ThrowingOutput : public LimitedOutput {
 public:
  using LimitedOutput::LimitedOutput;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize count) override {
    const std::streamsize taken = LimitedOutput::xsputn(s, count);
    if (taken < count) {
      throw std::ios_base::failure("the stand-in output is full");
    }
    return taken;
  }
};

// printSolution() writes to the stream's buffer itself. Where the buffer
// takes less than the whole line, or fails the flush, the stream must still
// go bad, as the stream's own write and flush would leave it, so that
// nothing more is written and the dialogue sees the failure; so too where
// it throws.
TEST(PrintSolution, ALineNotWrittenWholeLeavesTheStreamBad) {
  const std::string line = "((1 + 2) + 3) * 4 = 24\n";
  LimitedOutput roomy(1000);
  LimitedOutput full(line.size() + 5);
  RefusingOutput refusing(1000);
  ThrowingOutput throwing(line.size() + 5);
  struct Case {
    LimitedOutput* buffer;
    std::vector<bool> written;
    std::string kept;
  };
  const Case cases[] = {
      {&roomy, {true, true, true}, line + line + line},
      {&full, {true, false, false}, line + "((1 +"},
      {&refusing, {false, false, false}, line},
      {&throwing, {true, false, false}, line + "((1 +"},
  };
  for (const Case& c : cases) {
    const RedirectedStreams redirect(nullptr, c.buffer, nullptr);
    std::vector<bool> written;
    for (int i = 0; i < 3; ++i) {
      written.push_back(printSolution(1, 1, 2, 3, 4, Add, Add, Multiply, 24));
    }
    EXPECT_EQ(written, c.written) << c.kept;
    EXPECT_EQ(std::cout.bad(), !c.written.back()) << c.kept;
    EXPECT_EQ(c.buffer->text(), c.kept);
  }
}

}  // namespace
}  // namespace card24
