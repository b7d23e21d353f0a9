// The four operators of a solution: their codes, the step each performs and
// the symbol each is written with. Shared by the search, which computes with
// them, and the line writer, which writes them.
#ifndef CARD24_SOLVER_OPERATORS_H_
#define CARD24_SOLVER_OPERATORS_H_

#include <cfloat>

// Which values count as 24 depends on every step being rounded to double.
// Excess precision (x87 arithmetic) or any of the fast-math flags would
// change the answers: the compilers that say so here are refused, and
// CMakeLists.txt refuses the flags themselves for those that do not say.
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error \
    "card24 needs every double step rounded to double: FLT_EVAL_METHOD is not 0 (on 32-bit x86 build with -msse2 -mfpmath=sse)"
#endif
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || \
    defined(__RECIPROCAL_MATH__) || defined(__ASSOCIATIVE_MATH__) || defined(__NO_SIGNED_ZEROS__)
#error \
    "card24 needs IEEE double arithmetic, each step rounded on its own, with signed zeros, infinities and NaNs: build it without -ffast-math, -freciprocal-math, -fassociative-math, -fno-signed-zeros, -ffinite-math-only and -funsafe-math-optimizations"
#endif

namespace card24 {

// Operator codes, in the order the search tries them.
constexpr int Add = 0;
constexpr int Subtract = 1;
constexpr int Multiply = 2;
constexpr int Divide = 3;
constexpr int OperatorCount = 4;

// One step x o y, one IEEE double operation rounded to double; the left
// operand is always the one written on the left. Division by zero gives an
// infinity or a NaN.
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

// The four steps x o y, one for each operator, at the index of its code.
inline void applyEach(double x, double y, double (&results)[OperatorCount]) {
  results[Add] = x + y;
  results[Subtract] = x - y;
  results[Multiply] = x * y;
  results[Divide] = x / y;
}

// The symbol of an operator code: '+', '-', '*' or '/'.
constexpr char operatorSymbol(int code) {
  switch (code) {
    case Add:
      return '+';
    case Subtract:
      return '-';
    case Multiply:
      return '*';
    case Divide:
      return '/';
  }
  return '?';
}

}  // namespace card24

#endif  // CARD24_SOLVER_OPERATORS_H_
