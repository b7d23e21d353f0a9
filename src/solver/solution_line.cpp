#include "solver/solution_line.h"

#include "solver/operators.h"
#include "solver/shapes.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace card24 {
namespace {

char* put(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

// printf's %g, but for the sign of zero.
char* putNumber(char* out, double x) {
  // A zero is written 0 whatever its sign, as the manual promises: to a
  // player -0 and 0 are one number, and "-0" on a line would read as a
  // mistake. The search keeps the sign, where it can matter along the way
  // (1 / -0 is -infinity); only the writing drops it.
  if (x == 0) {
    *out = '0';
    return out + 1;
  }
  // Whole numbers of up to six digits, which most cards and most values
  // are, come out as their plain digits, and the integer conversion gets
  // there at a fraction of the cost. The range test comes first: it also
  // keeps NaN and the infinities away from the cast.
  if (x > -1e6 && x < 1e6 && x == static_cast<double>(static_cast<int>(x))) {
    return std::to_chars(out, out + NumberTextCapacity, static_cast<int>(x)).ptr;
  }
  // The default floating format is defined as %.6g, and the C library's
  // printf writes it alike on every system the program runs on, as the
  // program never leaves the C locale. The C++ library's conversion of a
  // double would make the program load that library, for this call alone.
  // The terminating NUL lands within the room of the text, or of the line,
  // and is written over or left out.
  return out + std::snprintf(out, NumberTextCapacity, "%.6g", x);
}

char* putOperator(char* out, int code) {
  out[0] = ' ';
  out[1] = operatorSymbol(code);
  out[2] = ' ';
  return out + 3;
}

// All the text's chars at once, a single move, of which the length counts;
// the line buffer has room for them after any number of a line.
char* putText(char* out, const NumberText& number) {
  std::memcpy(out, number.text, sizeof number.text);
  return out + number.length;
}

}  // namespace

char* writeNumber(char* out, double x) {
  return putNumber(out, x);
}

NumberText numberText(double x) {
  NumberText number{};
  number.length = static_cast<int>(putNumber(number.text, x) - number.text);
  return number;
}

std::size_t formatSolutionLine(char* buffer, int shape, const NumberText (&numbers)[4], int o1,
                               int o2, int o3, double value) {
  const NumberText& a = numbers[0];
  const NumberText& b = numbers[1];
  const NumberText& c = numbers[2];
  const NumberText& d = numbers[3];
  char* p = buffer;
  switch (shape) {
    case 1:  // ((a o1 b) o2 c) o3 d
      p = put(p, "((");
      p = putOperator(putText(p, a), o1);
      p = put(putText(p, b), ")");
      p = putOperator(p, o2);
      p = put(putText(p, c), ")");
      p = putText(putOperator(p, o3), d);
      break;
    case 2:  // (a o1 (b o2 c)) o3 d
      p = put(p, "(");
      p = put(putOperator(putText(p, a), o1), "(");
      p = putOperator(putText(p, b), o2);
      p = put(putText(p, c), "))");
      p = putText(putOperator(p, o3), d);
      break;
    case 3:  // a o1 ((b o2 c) o3 d)
      p = put(putOperator(putText(p, a), o1), "((");
      p = putOperator(putText(p, b), o2);
      p = put(putText(p, c), ")");
      p = put(putText(putOperator(p, o3), d), ")");
      break;
    case 4:  // a o1 (b o2 (c o3 d))
      p = put(putOperator(putText(p, a), o1), "(");
      p = put(putOperator(putText(p, b), o2), "(");
      p = putOperator(putText(p, c), o3);
      p = put(putText(p, d), "))");
      break;
    case PairShape:  // (a o1 b) o2 (c o3 d)
      p = put(p, "(");
      p = putOperator(putText(p, a), o1);
      p = put(putText(p, b), ")");
      p = put(putOperator(p, o2), "(");
      p = putOperator(putText(p, c), o3);
      p = put(putText(p, d), ")");
      break;
  }
  p = put(putNumber(put(p, " = "), value), "\n");
  return static_cast<std::size_t>(p - buffer);
}

std::size_t formatSolution(char* buffer, const Solution& solution) {
  const double* n = solution.number;
  const NumberText numbers[4] = {numberText(n[0]), numberText(n[1]), numberText(n[2]),
                                 numberText(n[3])};
  return formatSolutionLine(buffer, solution.shape, numbers, solution.o1, solution.o2, solution.o3,
                            solution.value);
}

bool printSolution(int shape, const NumberText (&numbers)[4], int o1, int o2, int o3, double value,
                   LineOutput output) {
  char line[SolutionLineCapacity];
  return output.write(output.context, line,
                      formatSolutionLine(line, shape, numbers, o1, o2, o3, value));
}

}  // namespace card24
