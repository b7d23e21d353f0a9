// The different ways among a card's solutions.
//
// A solution is a formula of the card's numbers. Write each number as a
// letter, equal numbers as the same letter (by value, so 0 and -0 are one
// letter): two solutions make the same way when their formulas are equal
// as fractions of polynomials in those letters. Every bracketing and order
// of 1 + 2 + 3, then * 4, is one way, (1 + 3) * (2 + 4) another;
// (3 * 8) + 8 - 8 and ((3 + 8) - 8) * 8 are one, both 3 times 8; x * 1 and
// x / 1 are two, being two formulas. A solution that divides by a formula
// that is zero, such as 1 - 1, is no fraction; a margin above 24 lets one
// count (2 / (3 / (1 - 1)) is 0). Such a solution makes one way only with
// those written in the same form with the same letters.
//
// Formulas are told apart by their values at fixed points (ways.cpp): two
// different ones are merged with a chance below 10^-33.
#ifndef CARD24_PLAY_WAYS_H_
#define CARD24_PLAY_WAYS_H_

#include "solver/card.h"

#include <cstddef>

namespace card24 {

// For each of the count solutions, the index of the first of them that
// makes its way, in firstOfWay[0] to firstOfWay[count - 1]: i itself where
// solution i is the first of its way. The solutions are as findSolutions()
// (search.h) and searchPairs() (pairs.h) give them, of shapes 1 to
// PairShape with operator codes 0 to 3, and in any order and number. The
// same solutions give the same grouping on every platform; the time grows
// as count log count.
void groupWays(const Solution* solutions, std::size_t count, std::size_t* firstOfWay);

}  // namespace card24

#endif  // CARD24_PLAY_WAYS_H_
