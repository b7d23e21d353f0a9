// How a solution is written.
//
// A line is the shape's expression with its operators' symbols, " = ", the
// value and a line end, for shape 1 "((1 + 2) + 3) * 4 = 24". Numbers appear as
// the default floating format writes them (printf's %g): at most six
// significant digits and no trailing zeros; exponent form, with at least two
// exponent digits, where the decimal exponent after rounding to six digits is
// below -4 or at least 6 (0.00001 is 1e-05, 999999.5 is 1e+06). One
// exception: a zero is written 0 whatever its sign, where %g and the stream
// would write -0 as -0. Operands are finite; the value of a line passed the
// target test.
#ifndef CARD24_SOLVER_SOLUTION_LINE_H_
#define CARD24_SOLVER_SOLUTION_LINE_H_

#include "solver/card.h"

#include <cstddef>

namespace card24 {

// Enough for any line: five numbers of at most 13 characters each
// ("-1.23457e-308") and the brackets, operators and blanks of a shape.
constexpr std::size_t SolutionLineCapacity = 128;

// The room for one number's text: the longest, such as "-1.23457e-308", and
// more.
constexpr std::size_t NumberTextCapacity = 16;

// The text of one number as a line writes it. Formatted once, it serves
// every line the number stands in.
struct NumberText {
  char text[NumberTextCapacity];
  int length;
};

NumberText numberText(double x);

// Writes the text of x as a line writes it at out, which has room for
// NumberTextCapacity chars, and returns the end of what it wrote.
char* writeNumber(char* out, double x);

// Writes the line of the given shape (1 to 4, or PairShape, written
// "(a o1 b) o2 (c o3 d) = r") for the numbers a to d, as numbers[0] to
// numbers[3], the operators o1 to o3 in reading order and the value, with
// its line end, into buffer, which holds SolutionLineCapacity chars. Returns
// the line's length.
std::size_t formatSolutionLine(char* buffer, int shape, const NumberText (&numbers)[4], int o1,
                               int o2, int o3, double value);

// The same for a solution given as values, its numbers formatted here.
std::size_t formatSolution(char* buffer, const Solution& solution);

// Formats that line and hands it to output in one call. Returns what output
// returns: whether the line was written whole.
bool printSolution(int shape, const NumberText (&numbers)[4], int o1, int o2, int o3, double value,
                   LineOutput output);

}  // namespace card24

#endif  // CARD24_SOLVER_SOLUTION_LINE_H_
