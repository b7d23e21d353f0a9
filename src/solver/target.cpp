#include "solver/target.h"

#include "solver/operators.h"

#include <cstdint>
#include <cstring>

namespace card24 {
namespace {

std::uint64_t signBit(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits >> 63;
}

// 1 when lower - value and value - upper are both negative, which for
// numbers is exactly lower < value < upper: the difference of two distinct
// doubles never rounds to zero, and that of two equal ones is +0. A NaN may
// carry either sign, so a 1 only says that the value is worth a closer look.
// Unlike the comparisons, this form is branch-free integer work that the
// compiler vectorizes.
std::uint64_t mayHit(double value, double lower, double upper) {
  return signBit(lower - value) & signBit(value - upper);
}

}  // namespace

// The screens are where the search spends its time. Each of the first four
// loops below is one last step and the quick test over 16 values in a row;
// g++ 12 and clang++ 14 turn each into two-lane SSE2 code at the x86-64
// baseline (checked with -fopt-info-vec and in the instruction mix). One loop
// for each operator keeps the values in registers; one loop for all four
// runs out of them. Most screens flag nothing; the few that do test each
// value exactly, step by step, in the last loop. Kept out of line on purpose:
// inlined into the search, whose arrays are local, the loops are unrolled
// whole and stay scalar.
std::uint64_t screenPartialLeft(const double* partial, double right, double margin) {
  const double lower = Target - margin;
  const double upper = Target + margin;
  std::uint64_t flagged = 0;
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] + right, lower, upper);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] - right, lower, upper);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] * right, lower, upper);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] / right, lower, upper);
  }
  std::uint64_t hits = 0;
  for (int code = 0; flagged != 0 && code < OperatorCount; ++code) {
    for (int i = 0; i < PartialCount; ++i) {
      if (hitsTarget(applyOperator(partial[i], code, right), margin)) {
        hits |= std::uint64_t{1} << (code * PartialCount + i);
      }
    }
  }
  return hits;
}

std::uint64_t screenPartialRight(double left, const double* partial, double margin) {
  const double lower = Target - margin;
  const double upper = Target + margin;
  std::uint64_t flagged = 0;
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left + partial[i], lower, upper);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left - partial[i], lower, upper);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left * partial[i], lower, upper);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left / partial[i], lower, upper);
  }
  std::uint64_t hits = 0;
  for (int code = 0; flagged != 0 && code < OperatorCount; ++code) {
    for (int i = 0; i < PartialCount; ++i) {
      if (hitsTarget(applyOperator(left, code, partial[i]), margin)) {
        hits |= std::uint64_t{1} << (code * PartialCount + i);
      }
    }
  }
  return hits;
}

}  // namespace card24
