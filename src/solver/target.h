// The target test: a value hits the target when it lies strictly between
// Target - margin and Target + margin, both bounds computed in double. A
// margin of 0 or less, a NaN margin, a NaN value and an infinite value never
// hit.
#ifndef CARD24_SOLVER_TARGET_H_
#define CARD24_SOLVER_TARGET_H_

namespace card24 {

constexpr double Target = 24.0;

inline bool hitsTarget(double value, double margin) {
  const double lower = Target - margin;
  const double upper = Target + margin;
  return lower < value && value < upper;
}

}  // namespace card24

#endif  // CARD24_SOLVER_TARGET_H_
