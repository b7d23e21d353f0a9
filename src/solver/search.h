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
// Each value that hits the target (see hitsTarget) is written to standard
// output as one solution line, flushed, and counted in solutionCount, which
// the search raises but never resets. Lines come out in search order and are
// never merged, so repeated values on the card give repeated lines. Every
// step is one IEEE double operation rounded to double; division by zero
// gives an infinity or a NaN and the search goes on. Afterwards the card
// holds its values in descending order. Once standard output has failed the
// search writes no more lines, and the count holds only those written whole.
#ifndef CARD24_SOLVER_SEARCH_H_
#define CARD24_SOLVER_SEARCH_H_

namespace card24 {

constexpr int ShapeCount = 4;

struct Card {
  double first;
  double second;
  double third;
  double fourth;
};

void searchCard(Card& card, double margin, int& solutionCount);

// Each evaluates its shape; when the value hits the target it prints the
// solution line and, if the line was written whole, adds 1 to solutionCount.
void tryShape1(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);
void tryShape2(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);
void tryShape3(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);
void tryShape4(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);

// Writes the symbol of an operator code alone to standard output. The search
// writes each line with one insertion and does not call it; it is kept for
// callers that write an expression piece by piece.
void printOperator(int code);

}  // namespace card24

#endif  // CARD24_SOLVER_SEARCH_H_
