#include "solver/screen.h"

#include "solver/operators.h"
#include "solver/target.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace card24 {
namespace {

// Where z stands in the last step: partial[i] o z, or z o partial[i].
enum class Side { ZRight, ZLeft };

// The last step, with z on its side.
template <Side side>
double lastStep(double partial, int code, double z) {
  return side == Side::ZLeft ? applyOperator(z, code, partial) : applyOperator(partial, code, z);
}

std::uint64_t signBit(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits >> 63;
}

// 1 when |value - Target| - reach comes out negative, which with reach
// twice the margin holds for every value that hits the target. Such a value
// lies strictly within the margin of Target: were it at or beyond Target +
// margin and yet below that sum's rounding, the bound, it would be nearer to
// the exact sum than the bound is, and the sum would have rounded to it (and
// likewise below). So |value - Target| is less than the margin, and its
// rounding, which keeps order, at most the margin: no less. For margins from
// about 12 up, a value one step inside Target - margin is a small number
// whose distance from Target rounds up to the margin itself, and the margin
// less itself is +0, whose sign bit is clear; against twice the margin the
// difference is at most minus the margin (minus infinity where twice the
// margin overflows). Values a little beyond the bounds, and NaNs, whose sign
// means nothing, may give 1 too, so a 1 only says that the value is worth the
// exact test. Unlike comparisons, this form is branch-free arithmetic that
// the compiler vectorizes.
std::uint64_t mayHit(double value, double reach) {
  return signBit(std::fabs(value - Target) - reach);
}

// One last step and the quick test over the 16 values in a row: g++ 12 and
// clang++ 14 vectorize it, two lanes wide with SSE2 at the x86-64 baseline
// (checked with -fopt-info-vec and -Rpass=loop-vectorize). A loop for each
// operator keeps its values in registers; one loop for all four runs out of
// them.
template <Side side, int code>
std::uint64_t mayHitAny(const double (&partial)[PartialCount], double z, double reach) {
  std::uint64_t flagged = 0;
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(lastStep<side>(partial[i], code, z), reach);
  }
  return flagged;
}

// Rarely called: in a screen that anyHits() lets through, mostly one or two
// of the 16 partial values have a value that could hit. The quick test
// finds them first, in one loop that the compiler vectorizes, and only
// their four values are tested exactly.
template <Side side>
std::uint64_t exactSide(const double (&partial)[PartialCount], double z, double margin) {
  const double reach = margin + margin;
  std::uint64_t worthTesting[PartialCount];
  for (int i = 0; i < PartialCount; ++i) {
    worthTesting[i] = mayHit(lastStep<side>(partial[i], Add, z), reach) |
                      mayHit(lastStep<side>(partial[i], Subtract, z), reach) |
                      mayHit(lastStep<side>(partial[i], Multiply, z), reach) |
                      mayHit(lastStep<side>(partial[i], Divide, z), reach);
  }
  std::uint64_t hits = 0;
  for (int i = 0; i < PartialCount; ++i) {
    if (worthTesting[i] == 0) {
      continue;
    }
    for (int code = 0; code < OperatorCount; ++code) {
      if (hitsTarget(lastStep<side>(partial[i], code, z), margin)) {
        hits |= std::uint64_t{1} << (code * PartialCount + i);
      }
    }
  }
  return hits;
}

// The screens are where the search spends its time, and most find nothing.
template <Side side>
std::uint64_t anySide(const double (&partial)[PartialCount], double z, double reach) {
  return mayHitAny<side, Add>(partial, z, reach) | mayHitAny<side, Subtract>(partial, z, reach) |
         mayHitAny<side, Multiply>(partial, z, reach) | mayHitAny<side, Divide>(partial, z, reach);
}

}  // namespace

MayHit anyHits(const double (&partial)[PartialCount], double z, double margin) {
  const double reach = margin + margin;
  return {anySide<Side::ZRight>(partial, z, reach), anySide<Side::ZLeft>(partial, z, reach)};
}

SideHits exactHits(const double (&partial)[PartialCount], double z, double margin, MayHit flagged) {
  return {flagged.zRight != 0 ? exactSide<Side::ZRight>(partial, z, margin) : 0,
          flagged.zLeft != 0 ? exactSide<Side::ZLeft>(partial, z, margin) : 0};
}

}  // namespace card24
