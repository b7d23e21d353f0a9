// The four operators of a solution: their codes, the step each performs and
// the symbol each is written with. Shared by the search, which computes with
// them, and the line writer, which writes them.
#ifndef CARD24_SOLVER_OPERATORS_H_
#define CARD24_SOLVER_OPERATORS_H_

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
