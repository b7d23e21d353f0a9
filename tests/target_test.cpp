/*
 * Pins down when a value near 24 counts as a hit and how margins are sorted by whether they can
 * give one at all. Both tests walk a table with rows a single double apart at the edges, so a
 * change of rounding or of a strict comparison shows up. The second test also feeds its margins
 * back into hitsTarget, which holds the two functions to the same answer.
 */
#include "solver/target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace card24_test {
namespace {

using namespace card24;

const double Infinity = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(HitsTarget, BoundsAreStrict) {
  struct Case {
    double value;
    double margin;
    bool hits;
  };
  // Doubles around 24 lie 2^-48, about 3.55e-15, apart, so a bound is rounded before it is
  // compared. 23.99999999999999 is 3 spacings below 24: a margin of 1.2e-14 is 3.38 spacings, its
  // bound rounds onto that very double and the value misses, while 2e-14 rounds to 6 spacings and
  // lets it hit.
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

// Under a margin that reaches no double, nothing hits, not even 24 or its
// neighbours; under the least margin that reaches one, 24 hits.
TEST(MarginReach, SaysWhetherAnyValueCanHit) {
  const double half = std::ldexp(1.0, -49);  // half the spacing of doubles at 24
  // 24 + half is a tie and rounds to even, which is 24 itself. The next double above half tips
  // both bounds over to the neighbours of 24.
  const double least = std::nextafter(half, 1.0);
  struct Case {
    double margin;
    MarginReach reach;
  };
  const Case cases[] = {
      {0.0, MarginReach::NotPositive},     {-0.0, MarginReach::NotPositive},
      {-1.0, MarginReach::NotPositive},    {NaN, MarginReach::NotPositive},
      {1e-300, MarginReach::TooSmall},     {1e-20, MarginReach::TooSmall},
      {half, MarginReach::TooSmall},       {least, MarginReach::SomeValues},
      {0.001, MarginReach::SomeValues},    {1e300, MarginReach::SomeValues},
      {Infinity, MarginReach::SomeValues},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(marginReach(c.margin), c.reach) << c.margin;
    if (c.reach != MarginReach::SomeValues) {
      for (const double value : {std::nextafter(24.0, 0.0), 24.0, std::nextafter(24.0, 99.0)}) {
        EXPECT_FALSE(hitsTarget(value, c.margin)) << value << " within " << c.margin;
      }
    }
  }
  EXPECT_TRUE(hitsTarget(24.0, least));
  // Under least the lower bound is exactly this neighbour, and a strict bound leaves it out.
  EXPECT_FALSE(hitsTarget(std::nextafter(24.0, 0.0), least));
  EXPECT_EQ(half, 1.7763568394002505e-15);
}

}  // namespace
}  // namespace card24_test
