#include "solver/screen.h"

#include "solver/operators.h"
#include "solver/target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

const double Infinity = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The masks that hitsTarget() gives, value by value, for partial[i] o z and
// z o partial[i].
SideHits wanted(const double (&partial)[PartialCount], double z, double margin) {
  SideHits hits{0, 0};
  for (int code = 0; code < OperatorCount; ++code) {
    for (int i = 0; i < PartialCount; ++i) {
      const std::uint64_t bit = std::uint64_t{1} << (code * PartialCount + i);
      if (hitsTarget(applyOperator(partial[i], code, z), margin)) {
        hits.zRight |= bit;
      }
      if (hitsTarget(applyOperator(z, code, partial[i]), margin)) {
        hits.zLeft |= bit;
      }
    }
  }
  return hits;
}

// The exact test must say exactly what hitsTarget() says of each value,
// and the quick test flag each side with a hit.
void expectAgreement(const double (&partial)[PartialCount], double z, double margin) {
  const SideHits want = wanted(partial, z, margin);
  const SideHits got = exactHits(partial, z, margin, {1, 1});
  const MayHit flagged = anyHits(partial, z, margin);
  const auto name = [&] {
    std::ostringstream text;
    text.precision(17);
    text << "partial[0] " << partial[0] << ", z " << z << ", margin " << margin;
    return text.str();
  };
  EXPECT_EQ(got.zRight, want.zRight) << "z on the right, " << name();
  EXPECT_EQ(got.zLeft, want.zLeft) << "z on the left, " << name();
  EXPECT_TRUE(flagged.zRight != 0 || want.zRight == 0) << "z on the right, " << name();
  EXPECT_TRUE(flagged.zLeft != 0 || want.zLeft == 0) << "z on the left, " << name();
}

// The exact test must say exactly what hitsTarget() says of each value, and
// the quick test let through every array with a hit, also where it is fooled
// or could miss: NaNs of either sign, values at and next to a bound,
// infinities, and margins below the spacing of the doubles at 24,
// subnormal, beyond half the largest double, infinite or NaN. z stands on
// either side, where Subtract and Divide give other values.
TEST(Screen, AgreesWithTheTargetTestValueByValue) {
  const double edges[] = {24,
                          23.5,
                          24.5,
                          std::nextafter(24.5, 0.0),
                          std::nextafter(23.5, 99.0),
                          12,
                          2,
                          0.5,
                          48,
                          -24,
                          0.0,
                          -0.0,
                          1e308,
                          -1e308,
                          4.9e-324,
                          Infinity,
                          -Infinity,
                          NaN,
                          -NaN,
                          23.99999999999999,
                          std::nextafter(24.0, 0.0),
                          std::nextafter(24.0, 99.0),
                          1,
                          -1,
                          26,
                          1.0 / 24};
  const std::vector<double> operands(std::begin(edges), std::end(edges));
  const double margins[] = {0.5,      0,      -1,       1e-14, 2e-14,
                            1.9e-15,  1e-300, 4.9e-324, 1e308, 1.7976931348623157e308,
                            Infinity, NaN};
  double partial[PartialCount];
  for (double margin : margins) {
    for (double z : operands) {
      // Every edge value stands at some place of some partial array.
      for (size_t start = 0; start < operands.size(); start += 3) {
        for (int i = 0; i < PartialCount; ++i) {
          partial[i] = operands[(start + static_cast<size_t>(i) * 5) % operands.size()];
        }
        expectAgreement(partial, z, margin);
      }
    }
  }
}

// The quick test rests on an argument about rounding (screen.cpp): every
// value that hits lies within the margin of 24, and so does its distance
// from 24 rounded, at most. Here the values one step inside and outside
// each bound of the window, and the bounds themselves, for margins below
// the spacing of the doubles at 24, small and large. From about 12 up, a
// value just inside 24 - margin is small, and its distance from 24 rounds
// to the margin itself. Each value v is the only one of its screen: the 16
// partial values are all v with z = 0 on the right, or all 0 with z = v on
// the left, so that each side's values are v + 0, v - 0, v * 0 and v / 0:
// v, a zero, which hits only under margins above 24, and an infinity or a
// NaN, which never hits.
TEST(Screen, FlagsEveryHitAtTheEdgesOfTheWindow) {
  const double margins[] = {
      2e-15,   1.2e-14, 0.001, 0.5,  11.5,   12.25, 16.25, 20,
      23.75,   24,      25,    31.5, 1000.5, 1e17,  1e300, 1.7976931348623157e308,
      Infinity};
  for (double margin : margins) {
    for (double bound : {Target - margin, Target + margin}) {
      const double step = std::nextafter(bound, Target);
      const double beyond = std::nextafter(bound, bound < Target ? -Infinity : Infinity);
      EXPECT_TRUE(hitsTarget(step, margin)) << "one step inside " << bound;
      for (double v : {step, bound, beyond}) {
        double values[PartialCount];
        double zeros[PartialCount];
        for (int i = 0; i < PartialCount; ++i) {
          values[i] = v;
          zeros[i] = 0.0;
        }
        expectAgreement(values, 0.0, margin);
        expectAgreement(zeros, v, margin);
      }
    }
  }
}

// Most arrays hit nothing, and the quick test must say so for them, or it
// saves nothing: far from 24 on either side, and at margin 0.
TEST(Screen, QuickTestPassesOverArraysFarFromTheTarget) {
  double partial[PartialCount];
  for (int i = 0; i < PartialCount; ++i) {
    partial[i] = 1000 + i;
  }
  struct Case {
    double partial5;
    double margin;
    bool zRight;
    bool zLeft;
  };
  const Case cases[] = {
      {1005, 0.001, false, false}, {8, 0.001, true, true},  // 8 * 3 and 3 * 8
      {27, 0.001, true, false},                             // 27 - 3
      {0.125, 0.001, false, true},                          // 3 / 0.125
      {8, 0, false, false},
  };
  for (const Case& c : cases) {
    partial[5] = c.partial5;
    const MayHit flagged = anyHits(partial, 3, c.margin);
    EXPECT_EQ(flagged.zRight != 0, c.zRight) << c.partial5;
    EXPECT_EQ(flagged.zLeft != 0, c.zLeft) << c.partial5;
  }
}

}  // namespace
}  // namespace card24_test
