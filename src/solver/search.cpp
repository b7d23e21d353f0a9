#include "solver/search.h"

#include "solver/arrangement.h"
#include "solver/solution_line.h"

#include <iostream>
#include <utility>

namespace card24 {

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

namespace {

void tryShape(int shape, double a, double b, double c, double d, int o1, int o2, int o3,
              double margin, int& solutionCount) {
  const double value = evaluateShape(shape, a, b, c, d, o1, o2, o3);
  if (hitsTarget(value, margin) && printSolution(shape, a, b, c, d, o1, o2, o3, value)) {
    ++solutionCount;
  }
}

}  // namespace

void tryShape1(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  tryShape(1, a, b, c, d, o1, o2, o3, margin, solutionCount);
}

void tryShape2(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  tryShape(2, a, b, c, d, o1, o2, o3, margin, solutionCount);
}

void tryShape3(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  tryShape(3, a, b, c, d, o1, o2, o3, margin, solutionCount);
}

void tryShape4(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount) {
  tryShape(4, a, b, c, d, o1, o2, o3, margin, solutionCount);
}

namespace {

constexpr int TrialCount = OperatorCount * OperatorCount * OperatorCount * 4;

// The trials of one arrangement that hit the target, by number in search
// order: trial t has o1 = t / 64, o2 = t / 16 % 4, o3 = t / 4 % 4 and shape
// t % 4 + 1.
struct Hits {
  unsigned char trial[TrialCount];
  int count;
};

// The search spends nearly all its time here. Each trial is written out with
// its operator codes and shape as compile-time constants, so every switch
// folds away and the compiler computes what several trials share only once
// (a o1 b serves the 16 triples that start with o1). Nothing here calls a
// function: a call would cost every trial the reloading of the values it
// clobbers, so a hit is only noted, and written once the arrangement is done.
template <int Trial>
inline void screenTrial(double a, double b, double c, double d, double margin, Hits& hits) {
  constexpr int o1 = Trial / 64;
  constexpr int o2 = Trial / 16 % 4;
  constexpr int o3 = Trial / 4 % 4;
  constexpr int shape = Trial % 4 + 1;
  if (hitsTarget(evaluateShape(shape, a, b, c, d, o1, o2, o3), margin)) {
    hits.trial[hits.count++] = static_cast<unsigned char>(Trial);
  }
}

// The fold over the comma operator keeps the search order.
template <int... Trial>
void screenTrials(std::integer_sequence<int, Trial...>, double a, double b, double c, double d,
                  double margin, Hits& hits) {
  (screenTrial<Trial>(a, b, c, d, margin, hits), ...);
}

}  // namespace

void searchCard(Card& card, double margin, int& solutionCount) {
  using TryShape = void (*)(double, double, double, double, int, int, int, double, int&);
  static constexpr TryShape tryShapes[] = {tryShape1, tryShape2, tryShape3, tryShape4};
  for (int k = 0; k < ArrangementCount; ++k) {
    arrangeCard(card.first, card.second, card.third, card.fourth, k);
    const double a = card.first;
    const double b = card.second;
    const double c = card.third;
    const double d = card.fourth;
    Hits hits;
    hits.count = 0;
    screenTrials(std::make_integer_sequence<int, TrialCount>(), a, b, c, d, margin, hits);
    // Once standard output has failed no line can be written: the caller
    // learns of it from the stream, and the counter keeps only the lines
    // written before.
    for (int i = 0; i < hits.count && std::cout; ++i) {
      const int t = hits.trial[i];
      tryShapes[t % 4](a, b, c, d, t / 64, t / 16 % 4, t / 4 % 4, margin, solutionCount);
    }
  }
}

}  // namespace card24
