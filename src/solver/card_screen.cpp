#include "solver/card_screen.h"

#include "solver/operators.h"
#include "solver/screen.h"

#include <cstdint>

namespace card24 {
namespace {

// Shapes 1 and 2 take their first two steps from an arrangement's first
// three numbers, (a x b) y c and a y (b x c); shapes 3 and 4 take theirs
// from its last three, (b x c) y d and b y (c x d), which are the same two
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
// arrangement's shapes 3 and 4 unscreened.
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
// of operators, x for the first step and y for the second, at y * 4 + x:
// the layout that addScreenHits() reads.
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

// For each arrangement, the first one with the same four numbers in the
// same order: itself, unless the card repeats a number. Numbers are the
// same where they compare equal, 0 and -0 too, though 1 / 0 and 1 / -0 are
// infinities of opposite signs, because no trial's hit tells them apart.
// Call two doubles alike where they are equal or both zeros, both
// infinities or both NaNs. In the four shapes every step takes one of the
// card's numbers, which are finite; a step of two finite numbers that are
// equal and of two values that are alike gives two values that are alike
// (for each operator, with a zero, an infinity, a NaN or another number as
// the second operand). So a trial gives alike values for the two cards, and
// the target test holds for both or for neither: zeros compare equal, and
// no infinity or NaN hits.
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
      if (sorted[j] == sorted[i]) {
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

// Trials of shapes 1 and 2 are those whose number is 0 or 1 modulo 4 (see
// trials.h); of shapes 3 and 4, 2 or 3.
constexpr std::uint64_t FirstTwoShapes = 0x3333333333333333;
constexpr std::uint64_t LastTwoShapes = ~FirstTwoShapes;

}  // namespace

// Step k screens the triple of arrangement k's first three numbers: it
// finds shapes 1 and 2 of k and shapes 3 and 4 of the arrangement ending
// with that triple. An arrangement whose numbers repeat an earlier one's, in
// the same order, has that one's triple and number left over too, and so
// its hits, which are copied, not computed again. The search still writes
// their lines again, as it writes every trial that hits.
void screenCard(const double (&sorted)[4], double margin, TrialHits (&hits)[ArrangementCount]) {
  for (TrialHits& arrangement : hits) {
    arrangement = TrialHits{};
  }
  const Repeats repeats = repeatsOf(sorted);
  for (int k = 0; k < ArrangementCount; ++k) {
    TrialHits& begun = hits[k];
    TrialHits& ended = hits[ArrangementRotations.endingWithFirstThree[k]];
    const int j = repeats.first[k];
    if (j != k) {
      const TrialHits& earlierEnded = hits[ArrangementRotations.endingWithFirstThree[j]];
      for (int w = 0; w < TrialCount / 64; ++w) {
        begun.word[w] |= hits[j].word[w] & FirstTwoShapes;
        ended.word[w] |= earlierEnded.word[w] & LastTwoShapes;
      }
      continue;
    }
    const int* row = ArrangementTable[k];
    const double z = sorted[row[3]];
    const TripleSteps steps = tripleSteps(sorted[row[0]], sorted[row[1]], sorted[row[2]]);
    // Most screens flag nothing: only those that do are tested exactly.
    const MayHit leftFlagged = anyHits(steps.leftFirst, z, margin);
    if ((leftFlagged.zRight | leftFlagged.zLeft) != 0) {
      const SideHits leftFirst = exactHits(steps.leftFirst, z, margin, leftFlagged);
      addScreenHits(begun, 1, leftFirst.zRight);
      addScreenHits(ended, 3, leftFirst.zLeft);
    }
    const MayHit rightFlagged = anyHits(steps.rightFirst, z, margin);
    if ((rightFlagged.zRight | rightFlagged.zLeft) != 0) {
      const SideHits rightFirst = exactHits(steps.rightFirst, z, margin, rightFlagged);
      addScreenHits(begun, 2, rightFirst.zRight);
      addScreenHits(ended, 4, rightFirst.zLeft);
    }
  }
}

}  // namespace card24
