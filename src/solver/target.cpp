#include "solver/target.h"

#include "platform/cpu.h"
#include "solver/operators.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace card24 {
namespace {

std::uint64_t signBit(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits >> 63;
}

// 1 when |value - Target| - reach is negative. With reach twice the margin
// that holds for every value that hits the target, since such a value lies
// within the margin of Target (a double beyond Target + margin but below its
// rounding would be nearer to it than the rounding is), and so does
// |value - Target| rounded: the difference stays negative. Values a little
// beyond the bounds, and NaNs, whose sign means nothing, may give 1 too, so a
// 1 only says that the value is worth the exact test. Unlike comparisons,
// this form is branch-free arithmetic that the compiler vectorizes.
std::uint64_t mayHit(double value, double reach) {
  return signBit(std::fabs(value - Target) - reach);
}

// The bits, at code * 16 + i, of the values of partial value i, one for each
// operator, that hit the target.
std::uint64_t exactHits(const double (&values)[OperatorCount], int i, double margin) {
  std::uint64_t hits = 0;
  for (int code = 0; code < OperatorCount; ++code) {
    if (hitsTarget(values[code], margin)) {
      hits |= std::uint64_t{1} << (code * PartialCount + i);
    }
  }
  return hits;
}

// Each build of a screen is its own function, with its own instruction set,
// and so is each build of its exact test: the bodies below are copied into
// each, and the exact test kept out of the quick loops.
#if defined(__GNUC__) || defined(__clang__)
#define CARD24_ALWAYS_INLINE inline __attribute__((always_inline))
#define CARD24_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define CARD24_ALWAYS_INLINE __forceinline
#define CARD24_NOINLINE __declspec(noinline)
#else
#define CARD24_ALWAYS_INLINE inline
#define CARD24_NOINLINE
#endif

// A screen's exact test, where it flagged something: first which of the 16
// partial values it flagged (at a hit, mostly one or two), then the exact
// test of those alone. Rarely called, and built out of line, so that the
// screens' quick loops compute nothing for it in advance.
CARD24_ALWAYS_INLINE std::uint64_t exactLeft(const double* partial, double right, double margin) {
  const double reach = margin + margin;
  std::uint64_t worthTesting[PartialCount];
  for (int i = 0; i < PartialCount; ++i) {
    worthTesting[i] = mayHit(partial[i] + right, reach) | mayHit(partial[i] - right, reach) |
                      mayHit(partial[i] * right, reach) | mayHit(partial[i] / right, reach);
  }
  std::uint64_t hits = 0;
  for (int i = 0; i < PartialCount; ++i) {
    if (worthTesting[i] != 0) {
      double values[OperatorCount];
      applyEach(partial[i], right, values);
      hits |= exactHits(values, i, margin);
    }
  }
  return hits;
}

CARD24_ALWAYS_INLINE std::uint64_t exactRight(double left, const double* partial, double margin) {
  const double reach = margin + margin;
  std::uint64_t worthTesting[PartialCount];
  for (int i = 0; i < PartialCount; ++i) {
    worthTesting[i] = mayHit(left + partial[i], reach) | mayHit(left - partial[i], reach) |
                      mayHit(left * partial[i], reach) | mayHit(left / partial[i], reach);
  }
  std::uint64_t hits = 0;
  for (int i = 0; i < PartialCount; ++i) {
    if (worthTesting[i] != 0) {
      double values[OperatorCount];
      applyEach(left, partial[i], values);
      hits |= exactHits(values, i, margin);
    }
  }
  return hits;
}

// The screens are where the search spends its time. Each of their first four
// loops is one last step and the quick test over 16 values in a row; g++ 12
// and clang++ 14 vectorize each, two lanes wide with SSE2 at the x86-64
// baseline and four wide where the same loops are built for AVX2 (checked
// with -fopt-info-vec and -Rpass=loop-vectorize, and in the instruction
// mix). One loop for each operator keeps the values in registers; one loop
// for all four runs out of them. Most screens flag nothing; where one does,
// the exact test above decides.
//
// The bodies are written once and forced inline into each build: into the
// baseline functions, and into functions marked for AVX2, where they are
// compiled, and vectorized, for AVX2. Forced, because an inlined copy takes
// the features of the function it lands in, while an out-of-line copy would
// be shared by both builds. Four screens in one call share their constants
// and the number z. Neither build is inlined into the search, whose arrays
// are local: the loops would be unrolled whole and stay scalar.
using ExactLeft = std::uint64_t (*)(const double* partial, double right, double margin);
using ExactRight = std::uint64_t (*)(double left, const double* partial, double margin);

template <ExactLeft exactHitsLeft>
CARD24_ALWAYS_INLINE std::uint64_t screenLeft(const double* partial, double right, double margin) {
  const double reach = margin + margin;
  std::uint64_t flagged = 0;
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] + right, reach);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] - right, reach);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] * right, reach);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(partial[i] / right, reach);
  }
  return flagged != 0 ? exactHitsLeft(partial, right, margin) : 0;
}

template <ExactRight exactHitsRight>
CARD24_ALWAYS_INLINE std::uint64_t screenRight(double left, const double* partial, double margin) {
  const double reach = margin + margin;
  std::uint64_t flagged = 0;
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left + partial[i], reach);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left - partial[i], reach);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left * partial[i], reach);
  }
  for (int i = 0; i < PartialCount; ++i) {
    flagged |= mayHit(left / partial[i], reach);
  }
  return flagged != 0 ? exactHitsRight(left, partial, margin) : 0;
}

template <ExactLeft exactHitsLeft, ExactRight exactHitsRight>
CARD24_ALWAYS_INLINE void screenFour(const double* first, const double* second, double z,
                                     double margin, std::uint64_t (&masks)[4]) {
  masks[0] = screenLeft<exactHitsLeft>(first, z, margin);
  masks[1] = screenLeft<exactHitsLeft>(second, z, margin);
  masks[2] = screenRight<exactHitsRight>(z, first, margin);
  masks[3] = screenRight<exactHitsRight>(z, second, margin);
}

CARD24_NOINLINE std::uint64_t baselineExactLeft(const double* partial, double right,
                                                double margin) {
  return exactLeft(partial, right, margin);
}

CARD24_NOINLINE std::uint64_t baselineExactRight(double left, const double* partial,
                                                 double margin) {
  return exactRight(left, partial, margin);
}

void baselineScreen(const double* first, const double* second, double z, double margin,
                    std::uint64_t (&masks)[4]) {
  screenFour<baselineExactLeft, baselineExactRight>(first, second, z, margin, masks);
}

#if CARD24_AVX2_FUNCTIONS

CARD24_NOINLINE CARD24_TARGET_AVX2 std::uint64_t avx2ExactLeft(const double* partial, double right,
                                                               double margin) {
  return exactLeft(partial, right, margin);
}

CARD24_NOINLINE CARD24_TARGET_AVX2 std::uint64_t avx2ExactRight(double left, const double* partial,
                                                                double margin) {
  return exactRight(left, partial, margin);
}

CARD24_TARGET_AVX2 void avx2Screen(const double* first, const double* second, double z,
                                   double margin, std::uint64_t (&masks)[4]) {
  screenFour<avx2ExactLeft, avx2ExactRight>(first, second, z, margin, masks);
}

const Screens Avx2Screens = {avx2Screen};

#endif

}  // namespace

const Screens BaselineScreens = {baselineScreen};

const Screens* avx2Screens() {
#if CARD24_AVX2_FUNCTIONS
  return &Avx2Screens;
#else
  return nullptr;
#endif
}

const Screens& chosenScreens() {
  static const Screens& chosen =
      processorHasAvx2() && avx2Screens() != nullptr ? *avx2Screens() : BaselineScreens;
  return chosen;
}

}  // namespace card24
