// The screens of the search: which of 64 trials hit the target, tested 64
// at a time.
//
// Each shape's value is its last step applied to a number z and to one of
// 16 partial values, the results of its first two steps for the 16 choices
// of the other two operators. For one array of 16 partial values and one z,
// standing on the side of the last step that Side names, anyHits() says
// whether any of the 64 values could hit the target, and exactHits() says,
// as a mask, which of them do: bit code * 16 + i stands for operator code
// applied last to partial[i], and is set exactly where hitsTarget() holds
// for that value. Wherever exactHits() gives a bit, anyHits() is true, so
// only the arrays that anyHits() lets through need the exact test.
#ifndef CARD24_SOLVER_SCREEN_H_
#define CARD24_SOLVER_SCREEN_H_

#include <cstdint>

namespace card24 {

// The number of partial values that one screen takes.
constexpr int PartialCount = 16;

// Where z stands in the last step: partial[i] o z, or z o partial[i].
enum class Side { ZRight, ZLeft };

// Whether a side may have a hit, for partial[i] o z and z o partial[i].
struct Screened {
  bool zRight;
  bool zLeft;
};

Screened anyHits(const double (&partial)[PartialCount], double z, double margin);

template <Side side>
std::uint64_t exactHits(const double (&partial)[PartialCount], double z, double margin);

extern template std::uint64_t exactHits<Side::ZRight>(const double (&)[PartialCount], double,
                                                      double);
extern template std::uint64_t exactHits<Side::ZLeft>(const double (&)[PartialCount], double,
                                                     double);

}  // namespace card24

#endif  // CARD24_SOLVER_SCREEN_H_
