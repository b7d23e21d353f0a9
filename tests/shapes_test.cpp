#include "solver/shapes.h"

#include <gtest/gtest.h>

namespace card24_test {
namespace {

using namespace card24;

// The steps of each shape for 12 30 2 3 with - / *, written out by hand.
// Every step has two different operands and its own operator, and every
// partial value is exact and differs from the four numbers and from the
// shape's other partial values, so that an operand taken from the wrong
// place, swapped with its neighbour, an operator of the wrong place or a
// step computed out of its order each changes a field of a step.
TEST(ShapeSteps, EachShapeComputesItsStepsInOrder) {
  struct Case {
    int shape;
    const char* reading;
    Step steps[3];
  };
  const Case cases[] = {
      {1,
       "((12 - 30) / 2) * 3",
       {{Subtract, 12, 30, -18}, {Divide, -18, 2, -9}, {Multiply, -9, 3, -27}}},
      {2,
       "(12 - (30 / 2)) * 3",
       {{Divide, 30, 2, 15}, {Subtract, 12, 15, -3}, {Multiply, -3, 3, -9}}},
      {3,
       "12 - ((30 / 2) * 3)",
       {{Divide, 30, 2, 15}, {Multiply, 15, 3, 45}, {Subtract, 12, 45, -33}}},
      {4, "12 - (30 / (2 * 3))", {{Multiply, 2, 3, 6}, {Divide, 30, 6, 5}, {Subtract, 12, 5, 7}}},
      {PairShape,
       "(12 - 30) / (2 * 3)",
       {{Subtract, 12, 30, -18}, {Multiply, 2, 3, 6}, {Divide, -18, 6, -3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    const ShapeSteps s = shapeSteps(c.shape, 12, 30, 2, 3, Subtract, Divide, Multiply);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(s.step[i].code, c.steps[i].code);
      EXPECT_EQ(s.step[i].left, c.steps[i].left);
      EXPECT_EQ(s.step[i].right, c.steps[i].right);
      EXPECT_EQ(s.step[i].result, c.steps[i].result);
    }
    EXPECT_EQ(card24::shapeValue(c.shape, 12, 30, 2, 3, Subtract, Divide, Multiply),
              c.steps[2].result);
  }
}

}  // namespace
}  // namespace card24_test
