#include "solver/search.h"

#include "solver/arrangement.h"
#include "solver/solution_line.h"

#include <iostream>

namespace card24 {

double applyOperator(double x, int code, double y) {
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

char operatorSymbol(int code) {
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

void printOperator(int code) {
  std::cout << operatorSymbol(code);
}

bool hitsTarget(double value, double margin) {
  const double upper = Target + margin;
  const double lower = Target - margin;
  return value < upper && value > lower;
}

void tryShape1(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  const double t1 = applyOperator(a, o1, b);
  const double t2 = applyOperator(t1, o2, c);
  const double r = applyOperator(t2, o3, d);
  if (hitsTarget(r, margin)) {
    printSolution(1, a, b, c, d, o1, o2, o3, r);
    ++solutionCount;
  }
}

void tryShape2(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  const double t1 = applyOperator(b, o2, c);
  const double t2 = applyOperator(a, o1, t1);
  const double r = applyOperator(t2, o3, d);
  if (hitsTarget(r, margin)) {
    printSolution(2, a, b, c, d, o1, o2, o3, r);
    ++solutionCount;
  }
}

void tryShape3(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  const double t1 = applyOperator(b, o2, c);
  const double t2 = applyOperator(t1, o3, d);
  const double r = applyOperator(a, o1, t2);
  if (hitsTarget(r, margin)) {
    printSolution(3, a, b, c, d, o1, o2, o3, r);
    ++solutionCount;
  }
}

void tryShape4(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  const double t1 = applyOperator(c, o3, d);
  const double t2 = applyOperator(b, o2, t1);
  const double r = applyOperator(a, o1, t2);
  if (hitsTarget(r, margin)) {
    printSolution(4, a, b, c, d, o1, o2, o3, r);
    ++solutionCount;
  }
}

void searchCard(Card& card, double margin, int& solutionCount) {
  for (int k = 0; k < ArrangementCount; ++k) {
    arrangeCard(card.first, card.second, card.third, card.fourth, k);
    const double a = card.first;
    const double b = card.second;
    const double c = card.third;
    const double d = card.fourth;
    for (int o1 = 0; o1 < OperatorCount; ++o1) {
      for (int o2 = 0; o2 < OperatorCount; ++o2) {
        for (int o3 = 0; o3 < OperatorCount; ++o3) {
          tryShape1(a, b, c, d, o1, o2, o3, margin, solutionCount);
          tryShape2(a, b, c, d, o1, o2, o3, margin, solutionCount);
          tryShape3(a, b, c, d, o1, o2, o3, margin, solutionCount);
          tryShape4(a, b, c, d, o1, o2, o3, margin, solutionCount);
        }
      }
    }
  }
}

}  // namespace card24
