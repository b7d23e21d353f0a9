#include "solver/search.h"

#include "platform/bits.h"
#include "solver/arrangement.h"
#include "solver/operators.h"
#include "solver/solution_line.h"
#include "solver/target.h"

#include <cstdint>
#include <iostream>

namespace card24 {
namespace {

// The value of shape 1 to 4 for the numbers a to d and the operators o1 to o3
// in reading order, each step rounded to double.
double evaluateShape(int shape, double a, double b, double c, double d, int o1, int o2, int o3) {
  switch (shape) {
    case 1:  // ((a o1 b) o2 c) o3 d
      return applyOperator(applyOperator(applyOperator(a, o1, b), o2, c), o3, d);
    case 2:  // (a o1 (b o2 c)) o3 d
      return applyOperator(applyOperator(a, o1, applyOperator(b, o2, c)), o3, d);
    case 3:  // a o1 ((b o2 c) o3 d)
      return applyOperator(a, o1, applyOperator(applyOperator(b, o2, c), o3, d));
    case 4:  // a o1 (b o2 (c o3 d))
      return applyOperator(a, o1, applyOperator(b, o2, applyOperator(c, o3, d)));
  }
  return 0.0;
}

void tryShape(int shape, double a, double b, double c, double d, int o1, int o2, int o3,
              double margin, int& solutionCount) {
  const double value = evaluateShape(shape, a, b, c, d, o1, o2, o3);
  if (hitsTarget(value, margin) && printSolution(shape, a, b, c, d, o1, o2, o3, value)) {
    ++solutionCount;
  }
}

}  // namespace

void printOperator(int code) {
  std::cout << operatorSymbol(code);
}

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

// The 256 trials of one arrangement, numbered in search order: o1, then o2,
// then o3, then the shape.
constexpr int TrialCount = OperatorCount * OperatorCount * OperatorCount * ShapeCount;

int trialNumber(int o1, int o2, int o3, int shape) {
  return ((o1 * OperatorCount + o2) * OperatorCount + o3) * ShapeCount + (shape - 1);
}

// The trials of one arrangement that hit the target, one bit each, by trial
// number.
struct Hits {
  std::uint64_t word[TrialCount / 64] = {};
};

void noteHit(Hits& hits, int o1, int o2, int o3, int shape) {
  const int trial = trialNumber(o1, o2, o3, shape);
  hits.word[trial / 64] |= std::uint64_t{1} << (trial % 64);
}

// Screens the 256 trials of the numbers a, b, c, d in their current order.
Hits screenArrangement(const Screens& screens, double a, double b, double c, double d,
                       double margin) {
  // The first steps, for each operator x.
  double ab[OperatorCount];  // a x b
  double bc[OperatorCount];  // b x c
  double cd[OperatorCount];  // c x d
  applyEach(a, b, ab);
  applyEach(b, c, bc);
  applyEach(c, d, cd);
  // The first two steps of each shape, for each pair of its first two
  // operators in reading order, x and y, at [x][y].
  double shape1[OperatorCount][OperatorCount];  // (a x b) y c
  double shape2[OperatorCount][OperatorCount];  // a x (b y c)
  double shape3[OperatorCount][OperatorCount];  // (b x c) y d
  double shape4[OperatorCount][OperatorCount];  // b x (c y d)
  for (int x = 0; x < OperatorCount; ++x) {
    applyEach(ab[x], c, shape1[x]);
    applyEach(bc[x], d, shape3[x]);
    // a o (b x c) and b o (c x d) for each o, which goes first: at [o][x].
    double steps[OperatorCount];
    applyEach(a, bc[x], steps);
    for (int y = 0; y < OperatorCount; ++y) {
      shape2[y][x] = steps[y];
    }
    applyEach(b, cd[x], steps);
    for (int y = 0; y < OperatorCount; ++y) {
      shape4[y][x] = steps[y];
    }
  }
  // The last step of shapes 1 and 2 is t2 o3 d, with t2 at [o1][o2]; that of
  // shapes 3 and 4 is a o1 t2, with t2 at [o2][o3].
  const std::uint64_t endingInO3[] = {
      screens.left(shape1[0], d, margin),
      screens.left(shape2[0], d, margin),
  };
  const std::uint64_t endingInO1[] = {
      screens.right(a, shape3[0], margin),
      screens.right(a, shape4[0], margin),
  };
  // Bit code * 16 + i of a screen's mask stands for operator code applied
  // last, to partial value i.
  Hits hits;
  for (int s = 0; s < 2; ++s) {
    for (std::uint64_t mask = endingInO3[s]; mask != 0; mask &= mask - 1) {
      const int bit = lowestSetBit(mask);
      const int o3 = bit / PartialCount;
      const int i = bit % PartialCount;  // o1 * 4 + o2
      noteHit(hits, i / OperatorCount, i % OperatorCount, o3, 1 + s);
    }
    for (std::uint64_t mask = endingInO1[s]; mask != 0; mask &= mask - 1) {
      const int bit = lowestSetBit(mask);
      const int o1 = bit / PartialCount;
      const int i = bit % PartialCount;  // o2 * 4 + o3
      noteHit(hits, o1, i / OperatorCount, i % OperatorCount, 3 + s);
    }
  }
  return hits;
}

}  // namespace

void searchCard(Card& card, double margin, int& solutionCount) {
  using TryShape = void (*)(double, double, double, double, int, int, int, double, int&);
  static constexpr TryShape tryShapes[ShapeCount] = {tryShape1, tryShape2, tryShape3, tryShape4};
  const Screens& screens = chosenScreens();
  for (int k = 0; k < ArrangementCount; ++k) {
    arrangeCard(card.first, card.second, card.third, card.fourth, k);
    const double a = card.first;
    const double b = card.second;
    const double c = card.third;
    const double d = card.fourth;
    // Most arrangements hit nothing, so the trials are screened first and
    // only the hits tried again, one by one, in search order.
    const Hits hits = screenArrangement(screens, a, b, c, d, margin);
    for (int w = 0; w < TrialCount / 64; ++w) {
      for (std::uint64_t bits = hits.word[w]; bits != 0; bits &= bits - 1) {
        // The inverse of trialNumber().
        const int trial = w * 64 + lowestSetBit(bits);
        const int shape = trial % ShapeCount + 1;
        const int o3 = trial / ShapeCount % OperatorCount;
        const int o2 = trial / (ShapeCount * OperatorCount) % OperatorCount;
        const int o1 = trial / (ShapeCount * OperatorCount * OperatorCount);
        tryShapes[shape - 1](a, b, c, d, o1, o2, o3, margin, solutionCount);
      }
    }
  }
}

}  // namespace card24
