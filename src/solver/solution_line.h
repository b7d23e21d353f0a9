// How a solution is written.
//
// Numbers appear as the default floating format writes them: general notation
// with at most six significant digits and no trailing zeros, exponent form
// (at least two exponent digits) below 1e-4 and from 1e6 on, and a zero always
// as 0, never -0. Operators appear as their symbols.
#ifndef CARD24_SOLVER_SOLUTION_LINE_H_
#define CARD24_SOLVER_SOLUTION_LINE_H_

namespace card24 {

// Writes the line of the given shape (1 to 4) for the numbers a to d,
// operators o1 to o3 in reading order and the value, e.g. for shape 1
// "((1 + 2) + 3) * 4 = 24", then a line end, and flushes standard output.
void printSolution(int shape, double a, double b, double c, double d, int o1, int o2, int o3,
                   double value);

}  // namespace card24

#endif  // CARD24_SOLVER_SOLUTION_LINE_H_
