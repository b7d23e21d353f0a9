#include "solver/solution_line.h"

#include "solver/search.h"

#include <iostream>

namespace card24 {
namespace {

// -0 compares equal to 0 and must be written as 0.
double shown(double x) {
  return x == 0.0 ? 0.0 : x;
}

}  // namespace

void printSolution(int shape, double a, double b, double c, double d, int o1, int o2, int o3,
                   double value) {
  std::ostream& out = std::cout;
  const char s1 = operatorSymbol(o1);
  const char s2 = operatorSymbol(o2);
  const char s3 = operatorSymbol(o3);
  a = shown(a);
  b = shown(b);
  c = shown(c);
  d = shown(d);
  switch (shape) {
    case 1:
      out << "((" << a << ' ' << s1 << ' ' << b << ") " << s2 << ' ' << c << ") " << s3 << ' ' << d;
      break;
    case 2:
      out << '(' << a << ' ' << s1 << " (" << b << ' ' << s2 << ' ' << c << ")) " << s3 << ' ' << d;
      break;
    case 3:
      out << a << ' ' << s1 << " ((" << b << ' ' << s2 << ' ' << c << ") " << s3 << ' ' << d << ')';
      break;
    case 4:
      out << a << ' ' << s1 << " (" << b << ' ' << s2 << " (" << c << ' ' << s3 << ' ' << d << "))";
      break;
  }
  out << " = " << shown(value) << std::endl;
}

}  // namespace card24
