#include "support/shape_value.h"

#include "solver/operators.h"

#include <limits>

namespace card24_test {

using card24::applyOperator;

double shapeValue(int shape, double a, double b, double c, double d, int o1, int o2, int o3) {
  double t1 = 0.0;
  double t2 = 0.0;
  switch (shape) {
    case 1:  // ((a o1 b) o2 c) o3 d
      t1 = applyOperator(a, o1, b);
      t2 = applyOperator(t1, o2, c);
      return applyOperator(t2, o3, d);
    case 2:  // (a o1 (b o2 c)) o3 d
      t1 = applyOperator(b, o2, c);
      t2 = applyOperator(a, o1, t1);
      return applyOperator(t2, o3, d);
    case 3:  // a o1 ((b o2 c) o3 d)
      t1 = applyOperator(b, o2, c);
      t2 = applyOperator(t1, o3, d);
      return applyOperator(a, o1, t2);
    case 4:  // a o1 (b o2 (c o3 d))
      t1 = applyOperator(c, o3, d);
      t2 = applyOperator(b, o2, t1);
      return applyOperator(a, o1, t2);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace card24_test
