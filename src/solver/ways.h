// The different ways among a card's solutions.
//
// A solution makes three steps, each an operator applied to two values
// giving a value. Two solutions make the same way when they make the same
// three steps, in any order, a step of + or * being the same with its two
// values exchanged: (4 + 7) - 8 and (7 + 4) - 8 with the same 8 afterwards,
// or 8 * (...) and (...) * 8, are one way. Values compare as the doubles
// they are, exactly, not as their lines write them; but 0 and -0 are one
// value.
#ifndef CARD24_SOLVER_WAYS_H_
#define CARD24_SOLVER_WAYS_H_

#include "solver/search.h"
#include "solver/shapes.h"

#include <cstddef>

namespace card24 {

// The steps of a solution in a form that makes equal ways equal: the two
// values of + and * in ascending order, -0 made 0, and the three steps in
// ascending order of code, left, right, result.
struct Way {
  Step step[3];
};

Way wayOf(const Solution& solution);

bool sameWay(const Way& x, const Way& y);

// For each of the count solutions, the index of the first of them that
// makes its way, in firstOfWay[0] to firstOfWay[count - 1]: i itself where
// solution i is the first of its way.
void groupWays(const Solution* solutions, std::size_t count, std::size_t* firstOfWay);

}  // namespace card24

#endif  // CARD24_SOLVER_WAYS_H_
