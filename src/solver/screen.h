// The screen of one array: which values of a last step, applied to 16
// partial values and a number z, hit the target.
//
// The values are partial[i] o z (z on the right) and z o partial[i] (z on
// the left), for each of the four operators o: 64 on each side. A screen
// names those that hit the target (see target.h) as a mask for each side:
// bit code * 16 + i stands for operator code applied to partial[i], and is
// set exactly where hitsTarget() holds for that value. It is two tests:
// anyHits(), quick, which rules out most arrays, and exactHits(), which
// gives the masks of the sides that the quick test lets through.
#ifndef CARD24_SOLVER_SCREEN_H_
#define CARD24_SOLVER_SCREEN_H_

#include <cstdint>

namespace card24 {

// The number of partial values that one screen takes.
constexpr int PartialCount = 16;

// The masks of the values that hit, one for each side of the last step.
struct SideHits {
  std::uint64_t zRight;  // partial[i] o z
  std::uint64_t zLeft;   // z o partial[i]
};

// The quick test's answer: for each side a word that is 0 where no value of
// that side hits; where it is not 0, one may. Its bits name no values: it is
// no mask, and only whether it is 0 counts.
struct MayHit {
  std::uint64_t zRight;
  std::uint64_t zLeft;
};

// The quick test. Most arrays are far from the target, and it says 0 for
// both of their sides.
MayHit anyHits(const double (&partial)[PartialCount], double z, double margin);

// The masks of the sides whose word in flagged is not 0; the others are 0.
// Given what anyHits() gives, it gives the masks of both sides.
SideHits exactHits(const double (&partial)[PartialCount], double z, double margin, MayHit flagged);

}  // namespace card24

#endif  // CARD24_SOLVER_SCREEN_H_
