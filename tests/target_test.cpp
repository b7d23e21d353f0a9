#include "solver/target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

}  // namespace
}  // namespace card24
