// The target test, for one value and for 16 values at once.
//
// A value hits the target when it lies strictly between Target - margin and
// Target + margin, both bounds computed in double. A margin of 0 or less, a
// NaN margin, a NaN value and an infinite value never hit.
//
// The screens serve the search: each shape's value is its last step applied
// to one of 16 partial values, the results of its first two steps for the 16
// choices of the other two operators. A screen applies each of the four
// operators as the last step to all 16, with one number z on the right of
// each or on its left, and returns, as a mask, which of the 64 values hit:
// bit code * 16 + i stands for operator code applied to partial[i]. The mask
// is exactly what hitsTarget() says value by value, in every build of the
// screens: the baseline one, which any processor that runs the program has,
// and on x86 one for AVX2 as well. chosenScreens() is the one place that
// chooses between them.
#ifndef CARD24_SOLVER_TARGET_H_
#define CARD24_SOLVER_TARGET_H_

#include <cstdint>

namespace card24 {

constexpr double Target = 24.0;

// The number of partial values that one screen takes.
constexpr int PartialCount = 16;

inline bool hitsTarget(double value, double margin) {
  const double lower = Target - margin;
  const double upper = Target + margin;
  return lower < value && value < upper;
}

// One build of the screens. screen() screens two arrays of 16 partial
// values with one number z, four screens in one call: masks[0] says which of
// first[i] o z hit, masks[1] which of second[i] o z, masks[2] which of
// z o first[i] and masks[3] which of z o second[i].
struct Screens {
  void (*screen)(const double* first, const double* second, double z, double margin,
                 std::uint64_t (&masks)[4]);
};

// The screens built for the target's baseline instruction set.
extern const Screens BaselineScreens;

// The screens built for AVX2, or null where the compiler builds none. Only
// a processor that has AVX2 (see platform/cpu.h) may run them.
const Screens* avx2Screens();

// The fastest screens that this processor runs, chosen on the first call:
// the same for the whole run.
const Screens& chosenScreens();

}  // namespace card24

#endif  // CARD24_SOLVER_TARGET_H_
