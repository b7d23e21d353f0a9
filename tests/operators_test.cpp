#include "solver/operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace card24_test {
namespace {

using namespace card24;

const double Infinity = std::numeric_limits<double>::infinity();

TEST(ApplyOperator, NeverReversesItsOperands) {
  EXPECT_EQ(applyOperator(7, Add, 2), 9);
  EXPECT_EQ(applyOperator(7, Subtract, 2), 5);
  EXPECT_EQ(applyOperator(7, Multiply, 2), 14);
  EXPECT_EQ(applyOperator(7, Divide, 2), 3.5);
  EXPECT_EQ(applyOperator(1, Divide, 0), Infinity);
  EXPECT_EQ(applyOperator(-1, Divide, 0), -Infinity);
  EXPECT_EQ(applyOperator(1, Divide, Infinity), 0);
  EXPECT_TRUE(std::isnan(applyOperator(0, Divide, 0)));
}

// applyEach gives, at each code's index, what applyOperator gives for it,
// and each code has its own symbol.
TEST(ApplyEach, AgreesWithApplyOperatorCodeByCode) {
  const char symbols[] = {'+', '-', '*', '/'};
  double results[OperatorCount];
  applyEach(7, 2, results);
  for (int code = 0; code < OperatorCount; ++code) {
    EXPECT_EQ(results[code], applyOperator(7, code, 2)) << code;
    EXPECT_EQ(operatorSymbol(code), symbols[code]) << code;
  }
}

}  // namespace
}  // namespace card24_test
