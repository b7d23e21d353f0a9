// The words the search and the page's play share: a card, a solution of it
// as values, one step of a shape, and where solutions and lines go. Nothing
// here computes; every part of the program that speaks of cards and
// solutions includes this header, and it includes nothing of theirs.
#ifndef CARD24_SOLVER_CARD_H_
#define CARD24_SOLVER_CARD_H_

#include <cstddef>

namespace card24 {

// The four numbers of a card, in the order the player gave them until the
// search rewrites them.
struct Card {
  double first;
  double second;
  double third;
  double fourth;
};

// The shapes are numbered 1 to 4 as the console tries them (search.h);
// PairShape, two independent pairs (a o1 b) o2 (c o3 d), is the page's
// alone.
constexpr int PairShape = 5;

// One solution as values rather than text: the numbers a to d in the order
// of its line, its shape, its operators in reading order and its value.
struct Solution {
  double number[4];
  int shape;
  int o1;
  int o2;
  int o3;
  double value;
};

// Where solutions go as values: take(context, solution) gets each in turn
// and returns whether it wants more; once it has returned false, no more
// come.
struct SolutionSink {
  bool (*take)(void* context, const Solution& solution);
  void* context;
};

// Where solution lines go. write(context, line, length) gets one whole
// line with its line end and returns whether it was written whole; once
// it has returned false, the search writes no more lines, and the count
// holds only the lines written whole.
struct LineOutput {
  bool (*write)(void* context, const char* line, std::size_t length);
  void* context;
};

// One step of a shape: code applied to left and right gives result.
struct Step {
  int code;
  double left;
  double right;
  double result;
};

}  // namespace card24

#endif  // CARD24_SOLVER_CARD_H_
