// The bracketing shapes and the steps that each computes. Shapes 1 to 4 are
// the search's (search.h); PairShape, two independent pairs, is the page's
// alone (pairs.h):
//   shape 1    ((a o1 b) o2 c) o3 d
//   shape 2    (a o1 (b o2 c)) o3 d
//   shape 3    a o1 ((b o2 c) o3 d)
//   shape 4    a o1 (b o2 (c o3 d))
//   PairShape  (a o1 b) o2 (c o3 d)
// shapeSteps() gives the three steps of a shape for the numbers a to d and
// the operators o1 to o3 in reading order, in the order in which they are
// computed, each one IEEE double operation rounded to double; the result of
// the last is the shape's value.
#ifndef CARD24_SOLVER_SHAPES_H_
#define CARD24_SOLVER_SHAPES_H_

#include "solver/card.h"
#include "solver/operators.h"

namespace card24 {

struct ShapeSteps {
  Step step[3];
};

inline Step stepOf(double left, int code, double right) {
  return {code, left, right, applyOperator(left, code, right)};
}

inline ShapeSteps shapeSteps(int shape, double a, double b, double c, double d, int o1, int o2,
                             int o3) {
  ShapeSteps s{};
  switch (shape) {
    case 1:
      s.step[0] = stepOf(a, o1, b);
      s.step[1] = stepOf(s.step[0].result, o2, c);
      s.step[2] = stepOf(s.step[1].result, o3, d);
      break;
    case 2:
      s.step[0] = stepOf(b, o2, c);
      s.step[1] = stepOf(a, o1, s.step[0].result);
      s.step[2] = stepOf(s.step[1].result, o3, d);
      break;
    case 3:
      s.step[0] = stepOf(b, o2, c);
      s.step[1] = stepOf(s.step[0].result, o3, d);
      s.step[2] = stepOf(a, o1, s.step[1].result);
      break;
    case 4:
      s.step[0] = stepOf(c, o3, d);
      s.step[1] = stepOf(b, o2, s.step[0].result);
      s.step[2] = stepOf(a, o1, s.step[1].result);
      break;
    case PairShape:
      s.step[0] = stepOf(a, o1, b);
      s.step[1] = stepOf(c, o3, d);
      s.step[2] = stepOf(s.step[0].result, o2, s.step[1].result);
      break;
  }
  return s;
}

// The value of a shape: the result of its last step.
inline double shapeValue(int shape, double a, double b, double c, double d, int o1, int o2,
                         int o3) {
  return shapeSteps(shape, a, b, c, d, o1, o2, o3).step[2].result;
}

}  // namespace card24

#endif  // CARD24_SOLVER_SHAPES_H_
