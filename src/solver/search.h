// The search over one card: every order of its four numbers, every triple of
// operators and four bracketing shapes, in a fixed order.
//
// searchCard() calls arrangeCard() with 0 to 23 and, after each call, tries
// the operator triples o1, o2, o3 from 0 0 0 to 3 3 3 (o3 changing fastest)
// with shapes 1 to 4 in turn:
//   shape 1  ((a o1 b) o2 c) o3 d
//   shape 2  (a o1 (b o2 c)) o3 d
//   shape 3  a o1 ((b o2 c) o3 d)
//   shape 4  a o1 (b o2 (c o3 d))
// Each value that lies strictly between Target - margin and Target + margin
// (see hitsTarget) is written to standard output as one solution line, which
// is flushed, and
// counted in solutionCount (which the search raises but never resets). Lines
// come out in search order and are never merged, so repeated values on the
// card give repeated lines. A margin of 0 or less, a NaN and an infinity never
// pass. Every step is one IEEE double operation rounded to double; division
// by zero gives an infinity or a NaN and the search goes on. Afterwards the
// card holds its values in descending order. Once standard output has failed
// the search writes and counts no more lines.
#ifndef CARD24_SOLVER_SEARCH_H_
#define CARD24_SOLVER_SEARCH_H_

namespace card24 {

// Operator codes, in the order the search tries them.
constexpr int Add = 0;
constexpr int Subtract = 1;
constexpr int Multiply = 2;
constexpr int Divide = 3;
constexpr int OperatorCount = 4;

constexpr double Target = 24.0;

struct Card {
  double first;
  double second;
  double third;
  double fourth;
};

void searchCard(Card& card, double margin, int& solutionCount);

// One step x o y; the left operand is always the one written on the left.
inline double applyOperator(double x, int code, double y);

// The symbol of an operator code: '+', '-', '*' or '/'.
char operatorSymbol(int code);

// Writes the symbol alone to standard output.
void printOperator(int code);

// True when value lies strictly between Target - margin and Target + margin,
// both bounds computed in double.
inline bool hitsTarget(double value, double margin);

// The value of shape 1 to 4 for the numbers a to d and the operators o1 to o3
// in reading order, each step rounded to double.
inline double evaluateShape(int shape, double a, double b, double c, double d, int o1, int o2,
                            int o3);

// Each evaluates its shape; when the value hits the target it prints the
// solution line and adds 1 to solutionCount.
void tryShape1(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);
void tryShape2(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);
void tryShape3(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);
void tryShape4(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount);

// These are defined here so that the search can inline them: with constant
// operator codes and shape each folds to a few instructions.

inline double applyOperator(double x, int code, double y) {
  switch (code) {
    case Add:
      return x + y;
    case Subtract:
      return x - y;
    case Multiply:
      return x * y;
    case Divide:
      return x / y;
  }
  return 0.0;
}

// Most values a card yields lie below 24, so the lower bound goes first: it
// settles the most trials with one comparison.
inline bool hitsTarget(double value, double margin) {
  const double upper = Target + margin;
  const double lower = Target - margin;
  return value > lower && value < upper;
}

inline double evaluateShape(int shape, double a, double b, double c, double d, int o1, int o2,
                            int o3) {
  switch (shape) {
    case 1:  // ((a o1 b) o2 c) o3 d
      return applyOperator(applyOperator(applyOperator(a, o1, b), o2, c), o3, d);
    case 2:  // (a o1 (b o2 c)) o3 d
      return applyOperator(applyOperator(a, o1, applyOperator(b, o2, c)), o3, d);
    case 3:  // a o1 ((b o2 c) o3 d)
      return applyOperator(a, o1, applyOperator(applyOperator(b, o2, c), o3, d));
    case 4:  // a o1 (b o2 (c o3 d))
      return applyOperator(a, o1, applyOperator(b, o2, applyOperator(c, o3, d)));
  }
  return 0.0;
}

}  // namespace card24

#endif  // CARD24_SOLVER_SEARCH_H_
