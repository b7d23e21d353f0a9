#include "solver/search.h"

#include "solver/bits.h"
#include "solver/arrangement.h"
#include "solver/operators.h"
#include "solver/screen.h"
#include "solver/solution_line.h"
#include "solver/target.h"

#include <cstdint>
#include <cstring>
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

// The numbers of one trial, a to d at [0] to [3], and their texts, which
// are formatted when the first line with them is due.
struct Operands {
  double number[4];
  NumberText text[4];
  bool formatted;
};

// Tries one shape; false once output has refused a line, which is then not
// counted.
bool tryShape(int shape, Operands& operands, int o1, int o2, int o3, double margin,
              int& solutionCount, LineOutput output) {
  const double* n = operands.number;
  const double value = evaluateShape(shape, n[0], n[1], n[2], n[3], o1, o2, o3);
  if (!hitsTarget(value, margin)) {
    return true;
  }
  if (!operands.formatted) {
    for (int i = 0; i < 4; ++i) {
      operands.text[i] = numberText(n[i]);
    }
    operands.formatted = true;
  }
  if (!printSolution(shape, operands.text, o1, o2, o3, value, output)) {
    return false;
  }
  ++solutionCount;
  return true;
}

}  // namespace

void printOperator(int code) {
  std::cout << operatorSymbol(code);
}

void tryShape1(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  Operands operands{{a, b, c, d}, {}, false};
  tryShape(1, operands, o1, o2, o3, margin, solutionCount, output);
}

void tryShape2(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  Operands operands{{a, b, c, d}, {}, false};
  tryShape(2, operands, o1, o2, o3, margin, solutionCount, output);
}

void tryShape3(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  Operands operands{{a, b, c, d}, {}, false};
  tryShape(3, operands, o1, o2, o3, margin, solutionCount, output);
}

void tryShape4(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  Operands operands{{a, b, c, d}, {}, false};
  tryShape(4, operands, o1, o2, o3, margin, solutionCount, output);
}

namespace {

// The 256 trials of one arrangement, numbered in search order: o1, then o2,
// then o3, then the shape.
constexpr int TrialCount = OperatorCount * OperatorCount * OperatorCount * ShapeCount;

struct Trial {
  int o1;
  int o2;
  int o3;
  int shape;
};

int trialNumber(int o1, int o2, int o3, int shape) {
  return ((o1 * OperatorCount + o2) * OperatorCount + o3) * ShapeCount + (shape - 1);
}

Trial trialOf(int number) {
  return {number / (ShapeCount * OperatorCount * OperatorCount),
          number / (ShapeCount * OperatorCount) % OperatorCount,
          number / ShapeCount % OperatorCount, number % ShapeCount + 1};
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

// What the screens found for one arrangement: for each shape, the mask of
// the screen of its last step (see screen.h), whose partial value i is that
// of the operator y of its second step and x of its first, at
// i = y * 4 + x.
struct ScreenMasks {
  std::uint64_t shape[ShapeCount];
};

Hits hitsOf(const ScreenMasks& masks) {
  Hits hits;
  for (int shape = 1; shape <= ShapeCount; ++shape) {
    // Bit code * 16 + i of a mask stands for operator code applied last, to
    // partial value i.
    for (std::uint64_t mask = masks.shape[shape - 1]; mask != 0; mask &= mask - 1) {
      const int bit = lowestSetBit(mask);
      const int last = bit / PartialCount;
      const int y = bit % PartialCount / OperatorCount;
      const int x = bit % OperatorCount;
      switch (shape) {
        case 1:  // ((a x b) y c) last d
          noteHit(hits, x, y, last, shape);
          break;
        case 2:  // (a y (b x c)) last d
          noteHit(hits, y, x, last, shape);
          break;
        case 3:  // a last ((b x c) y d)
          noteHit(hits, last, x, y, shape);
          break;
        case 4:  // a last (b y (c x d))
          noteHit(hits, last, y, x, shape);
          break;
      }
    }
  }
  return hits;
}

// Shapes 1 and 2 take their first two steps from an arrangement's first
// three numbers, (a x b) y c and a x (b y c); shapes 3 and 4 take theirs
// from its last three, (b x c) y d and b x (c y d), which are the same two
// forms of the triple b, c, d. That triple begins exactly one arrangement,
// b c d a. So shapes 3 and 4 of an arrangement rest on the same 32 partial
// values as shapes 1 and 2 of the arrangement that begins with its last
// three numbers, and the 24 arrangements have only 24 ordered triples
// between them, each the first three of one arrangement and the last three
// of another. Each triple's partial values are computed once and screened
// twice with the number left over, z: as t o z for the arrangement that
// begins with the triple and as z o t for the one that ends with it.
//
// endingWithFirstThree[k] is the arrangement whose last three numbers are
// the first three of arrangement k (and whose first is k's last).
struct Rotations {
  int endingWithFirstThree[ArrangementCount];
};

constexpr Rotations rotations() {
  Rotations result{};
  for (int k = 0; k < ArrangementCount; ++k) {
    const int* row = ArrangementTable[k];
    for (int m = 0; m < ArrangementCount; ++m) {
      const int* other = ArrangementTable[m];
      if (other[0] == row[3] && other[1] == row[0] && other[2] == row[1] && other[3] == row[2]) {
        result.endingWithFirstThree[k] = m;
      }
    }
  }
  return result;
}

constexpr Rotations ArrangementRotations = rotations();

// Every arrangement is the rotation of exactly one: the screens leave no
// arrangement's shapes 3 and 4 unset.
constexpr bool isPermutation(const Rotations& r) {
  for (int m = 0; m < ArrangementCount; ++m) {
    int count = 0;
    for (int k = 0; k < ArrangementCount; ++k) {
      count += r.endingWithFirstThree[k] == m ? 1 : 0;
    }
    if (count != 1) {
      return false;
    }
  }
  return true;
}
static_assert(isPermutation(ArrangementRotations), "the table holds every order once");

// The first two steps of both forms for the triple p, q, r, for each pair
// of operators, y for the second step and x for the first, at y * 4 + x.
struct TripleSteps {
  double leftFirst[PartialCount];   // (p x q) y r
  double rightFirst[PartialCount];  // p y (q x r)
};

// Each row is one operator applied to four values in a row, which the
// compiler vectorizes.
TripleSteps tripleSteps(double p, double q, double r) {
  double pq[OperatorCount];  // p x q, for each operator x
  double qr[OperatorCount];  // q x r
  applyEach(p, q, pq);
  applyEach(q, r, qr);
  TripleSteps steps;
  for (int x = 0; x < OperatorCount; ++x) {
    steps.leftFirst[Add * OperatorCount + x] = pq[x] + r;
    steps.rightFirst[Add * OperatorCount + x] = p + qr[x];
  }
  for (int x = 0; x < OperatorCount; ++x) {
    steps.leftFirst[Subtract * OperatorCount + x] = pq[x] - r;
    steps.rightFirst[Subtract * OperatorCount + x] = p - qr[x];
  }
  for (int x = 0; x < OperatorCount; ++x) {
    steps.leftFirst[Multiply * OperatorCount + x] = pq[x] * r;
    steps.rightFirst[Multiply * OperatorCount + x] = p * qr[x];
  }
  for (int x = 0; x < OperatorCount; ++x) {
    steps.leftFirst[Divide * OperatorCount + x] = pq[x] / r;
    steps.rightFirst[Divide * OperatorCount + x] = p / qr[x];
  }
  return steps;
}

// The masks of the screens of one array, for z on either side (see
// screen.h).
struct SideMasks {
  std::uint64_t zRight;
  std::uint64_t zLeft;
};

SideMasks screen(const double (&partial)[PartialCount], double z, double margin) {
  const Screened screened = anyHits(partial, z, margin);
  return {screened.zRight ? exactHits<Side::ZRight>(partial, z, margin) : 0,
          screened.zLeft ? exactHits<Side::ZLeft>(partial, z, margin) : 0};
}

std::uint64_t bitsOf(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// For each arrangement, the first one with the same four numbers in the
// same order: itself, unless the card repeats a number. Numbers count as the
// same only where their bits are: 0 and -0 compare equal but divide into
// infinities of opposite signs.
struct Repeats {
  int first[ArrangementCount];
};

Repeats repeatsOf(const double (&sorted)[4]) {
  Repeats repeats{};
  for (int k = 0; k < ArrangementCount; ++k) {
    repeats.first[k] = k;
  }
  // The lowest sorted position holding the same number, for each.
  int same[4] = {0, 1, 2, 3};
  bool any = false;
  for (int i = 1; i < 4; ++i) {
    for (int j = 0; j < i && same[i] == i; ++j) {
      if (bitsOf(sorted[j]) == bitsOf(sorted[i])) {
        same[i] = j;
        any = true;
      }
    }
  }
  if (!any) {
    return repeats;
  }
  // An order of the numbers as four such positions, in base 4: the first
  // arrangement with each.
  constexpr int OrderCount = 4 * 4 * 4 * 4;
  int firstWithOrder[OrderCount];
  for (int& first : firstWithOrder) {
    first = -1;
  }
  for (int k = 0; k < ArrangementCount; ++k) {
    const int* row = ArrangementTable[k];
    const int order = ((same[row[0]] * 4 + same[row[1]]) * 4 + same[row[2]]) * 4 + same[row[3]];
    if (firstWithOrder[order] < 0) {
      firstWithOrder[order] = k;
    }
    repeats.first[k] = firstWithOrder[order];
  }
  return repeats;
}

// Screens the 6144 trials of a card, whose numbers stand sorted ascending:
// the masks of each arrangement, at its index. An arrangement whose numbers
// repeat an earlier one's, in the same order, has that one's triple and
// number left over too, and so its screens' masks: they are copied, not
// computed again. Its lines are still written again, as the search writes
// every trial that hits.
void screenCard(const double (&sorted)[4], double margin, ScreenMasks (&masks)[ArrangementCount]) {
  const Repeats repeats = repeatsOf(sorted);
  for (int k = 0; k < ArrangementCount; ++k) {
    ScreenMasks& begun = masks[k];
    ScreenMasks& ended = masks[ArrangementRotations.endingWithFirstThree[k]];
    const int j = repeats.first[k];
    if (j != k) {
      const ScreenMasks& earlierEnded = masks[ArrangementRotations.endingWithFirstThree[j]];
      begun.shape[0] = masks[j].shape[0];
      begun.shape[1] = masks[j].shape[1];
      ended.shape[2] = earlierEnded.shape[2];
      ended.shape[3] = earlierEnded.shape[3];
      continue;
    }
    const int* row = ArrangementTable[k];
    const double z = sorted[row[3]];
    const TripleSteps steps = tripleSteps(sorted[row[0]], sorted[row[1]], sorted[row[2]]);
    const SideMasks leftFirst = screen(steps.leftFirst, z, margin);
    const SideMasks rightFirst = screen(steps.rightFirst, z, margin);
    begun.shape[0] = leftFirst.zRight;
    begun.shape[1] = rightFirst.zRight;
    ended.shape[2] = leftFirst.zLeft;
    ended.shape[3] = rightFirst.zLeft;
  }
}

}  // namespace

void searchCard(Card& card, double margin, int& solutionCount, LineOutput output) {
  double sorted[4] = {card.first, card.second, card.third, card.fourth};
  arrangeCard(sorted[0], sorted[1], sorted[2], sorted[3], 0);  // row 0 is 0 1 2 3
  // Most arrangements hit nothing, so the trials are screened first and
  // only the hits tried again, one by one, in search order.
  ScreenMasks masks[ArrangementCount];
  screenCard(sorted, margin, masks);
  NumberText texts[4];  // of the sorted numbers, once the first line is due
  bool formatted = false;
  bool writing = true;
  for (int k = 0; k < ArrangementCount && writing; ++k) {
    const ScreenMasks& found = masks[k];
    if ((found.shape[0] | found.shape[1] | found.shape[2] | found.shape[3]) == 0) {
      continue;
    }
    if (!formatted) {
      for (int i = 0; i < 4; ++i) {
        texts[i] = numberText(sorted[i]);
      }
      formatted = true;
    }
    arrangeCard(card.first, card.second, card.third, card.fourth, k);
    // Numbers that compare equal are written alike (0 and -0 too), so the
    // texts of the sorted positions are those of the numbers as arranged.
    const int* row = ArrangementTable[k];
    Operands operands{{card.first, card.second, card.third, card.fourth},
                      {texts[row[0]], texts[row[1]], texts[row[2]], texts[row[3]]},
                      true};
    const Hits hits = hitsOf(found);
    for (int w = 0; w < TrialCount / 64 && writing; ++w) {
      for (std::uint64_t bits = hits.word[w]; bits != 0 && writing; bits &= bits - 1) {
        const Trial t = trialOf(w * 64 + lowestSetBit(bits));
        writing = tryShape(t.shape, operands, t.o1, t.o2, t.o3, margin, solutionCount, output);
      }
    }
  }
  // Every order starts again from the sort, so the orders of the arrangements
  // without hits need not be made; the card ends as the last one leaves it.
  arrangeCard(card.first, card.second, card.third, card.fourth, ArrangementCount - 1);
}

}  // namespace card24
