// The different ways among a card's solutions.
//
// A solution makes three steps, each an operator applied to two operands
// giving a value; an operand is a number of the card or the result of an
// earlier step. Two solutions make the same way when they make the same
// three steps, in any order: the same operators on the same values, each
// operand of the same kind, a step of + or * being the same with its two
// operands exchanged. (4 + 7) - 8 and (7 + 4) - 8 with the same 8
// afterwards, or 8 * (...) and (...) * 8, are one way; (1 + 3) * (2 + 4)
// and ((1 + 3) + 2) * 4 are two, for the first adds the card's 2 and 4 and
// the second adds 2 to the sum of 1 and 3, although both make 1 + 3 = 4,
// 2 + 4 = 6 and 4 * 6 = 24. Values compare as the doubles they are,
// exactly, not as their lines write them; but 0 and -0 are one value.
#ifndef CARD24_PLAY_WAYS_H_
#define CARD24_PLAY_WAYS_H_

#include "solver/card.h"

#include <cstddef>

namespace card24 {

// An operand as a way records it: computed where it is the result of an
// earlier step, not where it is a number of the card.
struct WayOperand {
  bool computed;
  double value;
};

struct WayStep {
  int code;
  WayOperand left;
  WayOperand right;
  double result;
};

// The steps of a solution in a form that makes equal ways equal: -0 made
// 0, the two operands of + and * in ascending order (the card's numbers
// before results, then by value), and the three steps in ascending order
// of code, left, right, result.
struct Way {
  WayStep step[3];
};

Way wayOf(const Solution& solution);

bool sameWay(const Way& x, const Way& y);

// For each of the count solutions, the index of the first of them that
// makes its way, in firstOfWay[0] to firstOfWay[count - 1]: i itself where
// solution i is the first of its way.
void groupWays(const Solution* solutions, std::size_t count, std::size_t* firstOfWay);

}  // namespace card24

#endif  // CARD24_PLAY_WAYS_H_
