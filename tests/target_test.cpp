#include "solver/target.h"

#include "platform/cpu.h"
#include "solver/operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace card24 {
namespace {

const double Infinity = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(HitsTarget, BoundsAreStrict) {
  struct Case {
    double value;
    double margin;
    bool hits;
  };
  const Case cases[] = {
      {24, 0, false},
      {24, -0.5, false},
      {24, 1e-14, true},
      // 24 + 1e-300 and 24 - 1e-300 round to 24 itself: nothing lies between.
      {24, 1e-300, false},
      {24.5, 0.5, false},
      {23.5, 0.5, false},
      {std::nextafter(24.5, 0.0), 0.5, true},
      {std::nextafter(23.5, 99.0), 0.5, true},
      {23.99999999999999, 1.2e-14, false},
      {23.99999999999999, 2e-14, true},
      {Infinity, Infinity, false},
      {-Infinity, Infinity, false},
      {NaN, Infinity, false},
      {-1e300, Infinity, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hitsTarget(c.value, c.margin), c.hits) << c.value << " within " << c.margin;
  }
}

// The builds of the screens that this processor runs: the baseline one, and
// the AVX2 one where it has AVX2.
std::vector<const Screens*> runnableScreens() {
  std::vector<const Screens*> screens = {&BaselineScreens};
  if (processorHasAvx2() && avx2Screens() != nullptr) {
    screens.push_back(avx2Screens());
  }
  return screens;
}

TEST(Screen, TheChoiceIsOneOfTheBuilds) {
  const std::vector<const Screens*> screens = runnableScreens();
  EXPECT_EQ(&chosenScreens(), screens.back());
  EXPECT_EQ(avx2Screens() != nullptr, CARD24_AVX2_FUNCTIONS == 1);
}

// Every build of the screens must say exactly what hitsTarget() says of each
// value, also where their quick test is fooled or could miss: NaNs of either
// sign, values at and next to a bound, infinities, and margins below the
// spacing of the doubles at 24, subnormal, beyond half the largest double,
// infinite or NaN.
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
                          -1};
  const std::vector<double> operands(std::begin(edges), std::end(edges));
  const double margins[] = {0.5,      0,      -1,       1e-14, 2e-14,
                            1.9e-15,  1e-300, 4.9e-324, 1e308, 1.7976931348623157e308,
                            Infinity, NaN};
  // The masks that hitsTarget() gives for partial[i] o z (on the left) or
  // z o partial[i].
  const auto want = [](const double* partial, double z, bool left, double margin) {
    std::uint64_t mask = 0;
    for (int code = 0; code < OperatorCount; ++code) {
      for (int i = 0; i < PartialCount; ++i) {
        const double value =
            left ? applyOperator(partial[i], code, z) : applyOperator(z, code, partial[i]);
        if (hitsTarget(value, margin)) {
          mask |= std::uint64_t{1} << (code * PartialCount + i);
        }
      }
    }
    return mask;
  };
  double first[PartialCount];
  double second[PartialCount];
  for (const Screens* screens : runnableScreens()) {
    for (double margin : margins) {
      for (double z : operands) {
        // Every edge value stands at some place of some partial array, in
        // either of the two arrays.
        for (size_t start = 0; start < operands.size(); start += PartialCount / 2) {
          for (int i = 0; i < PartialCount; ++i) {
            first[i] = operands[(start + static_cast<size_t>(i)) % operands.size()];
            second[i] =
                operands[(start + PartialCount / 2 + static_cast<size_t>(i) * 5) % operands.size()];
          }
          std::uint64_t masks[4];
          screens->screen(first, second, z, margin, masks);
          const std::uint64_t wanted[4] = {
              want(first, z, true, margin), want(second, z, true, margin),
              want(first, z, false, margin), want(second, z, false, margin)};
          for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(masks[m], wanted[m])
                << "mask " << m << ", first[0] " << first[0] << ", second[0] " << second[0]
                << ", z " << z << ", margin " << margin
                << (screens != &BaselineScreens ? ", AVX2" : "");
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace card24
