// The target test: a value hits the target when it lies strictly between
// Target - margin and Target + margin, both bounds computed in double. A
// margin of 0 or less, a NaN margin, a NaN value and an infinite value never
// hit. marginReach() says whether any value can hit under a margin.
#ifndef CARD24_SOLVER_TARGET_H_
#define CARD24_SOLVER_TARGET_H_

#include <cmath>

namespace card24 {

constexpr double Target = 24.0;

inline bool hitsTarget(double value, double margin) {
  const double lower = Target - margin;
  const double upper = Target + margin;
  return lower < value && value < upper;
}

// Whether any value at all can hit the target under a margin, and if not,
// why: a margin of 0 or less (or NaN), or one too small for any double.
enum class MarginReach { SomeValues, NotPositive, TooSmall };

// The values that hit are the doubles strictly between the two bounds, so
// some do exactly when the double next above lower is still below upper. A
// margin above 0 leaves none only where both bounds round to 24 itself:
// from 16 to 32 the doubles lie 2^-48 apart, so 24 - margin and 24 + margin
// round to 24 up to half that, 2^-49, where the tie goes to 24 (even). The
// least margin that lets an exact 24 pass is the double next above 2^-49.
inline MarginReach marginReach(double margin) {
  if (!(margin > 0.0)) {
    return MarginReach::NotPositive;
  }
  const double lower = Target - margin;
  const double upper = Target + margin;
  return std::nextafter(lower, upper) < upper ? MarginReach::SomeValues : MarginReach::TooSmall;
}

}  // namespace card24

#endif  // CARD24_SOLVER_TARGET_H_
