// The search over one card: every order of its four numbers, every triple of
// operators and four bracketing shapes, in a fixed order.
//
// searchCard() takes the orders that arrangeCard() gives for 0 to 23 in turn
// and, for each, tries the operator triples o1, o2, o3 from 0 0 0 to 3 3 3
// (o3 changing fastest) with shapes 1 to 4 in turn:
//   shape 1  ((a o1 b) o2 c) o3 d
//   shape 2  (a o1 (b o2 c)) o3 d
//   shape 3  a o1 ((b o2 c) o3 d)
//   shape 4  a o1 (b o2 (c o3 d))
// Each value that hits the target (see hitsTarget) is formatted as one
// solution line (see solution_line.h), handed to output, and counted in
// solutionCount, which the search raises but never resets. Lines come out in
// search order and are never merged, so repeated values on the card give
// repeated lines. Every step is one IEEE double operation rounded to double;
// division by zero gives an infinity or a NaN and the search goes on.
// Afterwards the card holds its values in descending order. Once output has
// failed to take a line the search writes no more lines, and the count holds
// only those written whole. The card's numbers are finite, as the dialogue
// reads them.
#ifndef CARD24_SOLVER_SEARCH_H_
#define CARD24_SOLVER_SEARCH_H_

#include "solver/card.h"

namespace card24 {

void searchCard(Card& card, double margin, int& solutionCount, LineOutput output);

// Hands sink the solutions whose lines searchCard() writes for the card and
// the margin, in the same order, one for each line, until the sink wants no
// more, and formats nothing. The card is left as it is.
void findSolutions(const Card& card, double margin, SolutionSink sink);

// Each evaluates its shape; when the value hits the target it hands the
// solution line to output and, if the line was written whole, adds 1 to
// solutionCount.
void tryShape1(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output);
void tryShape2(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output);
void tryShape3(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output);
void tryShape4(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output);

// Writes the symbol of an operator code alone to standard output. The
// search formats whole lines and does not call it.
void printOperator(int code);

}  // namespace card24

#endif  // CARD24_SOLVER_SEARCH_H_
