// The value of a shape as its definition reads (see solver/search.h), for
// the tests to hold the search and its screens to: its first step t1, then
// t2, then the value, each one applyOperator() of the operators in reading
// order o1 to o3. A shape other than 1 to 4 gives a NaN.
#ifndef CARD24_TESTS_SUPPORT_SHAPE_VALUE_H_
#define CARD24_TESTS_SUPPORT_SHAPE_VALUE_H_

namespace card24_test {

double shapeValue(int shape, double a, double b, double c, double d, int o1, int o2, int o3);

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_SHAPE_VALUE_H_
