// The screen of one array: which of 128 values, a last step applied to one
// of 16 partial values and a number z, hit the target.
//
// A screen takes 16 partial values and a number z, and the four operators
// applied last to each of them, with z on either side: partial[i] o z (z on
// the right) and z o partial[i] (z on the left), 64 values for each side.
// Its result names the values that hit the target (see target.h) as a mask
// for each side: bit code * 16 + i stands for operator code applied last to
// partial[i], and is set exactly where hitsTarget() holds for that value.
#ifndef CARD24_SOLVER_SCREEN_H_
#define CARD24_SOLVER_SCREEN_H_

#include <cstdint>

namespace card24 {

// The number of partial values that one screen takes.
constexpr int PartialCount = 16;

// The values that hit, a mask for each side of the last step.
struct SideHits {
  std::uint64_t zRight;  // partial[i] o z
  std::uint64_t zLeft;   // z o partial[i]
};

// The exact masks.
SideHits screen(const double (&partial)[PartialCount], double z, double margin);

// The quick test that screen() makes first: for each side, a word that is 0
// only where no value of that side hits; where it is not 0, one may. Most
// arrays are far from the target, and it says 0 for them.
SideHits anyHits(const double (&partial)[PartialCount], double z, double margin);

}  // namespace card24

#endif  // CARD24_SOLVER_SCREEN_H_
