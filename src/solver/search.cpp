#include "solver/search.h"

#include "solver/arrangement.h"
#include "solver/bits.h"
#include "solver/card_screen.h"
#include "solver/shapes.h"
#include "solver/solution_line.h"
#include "solver/target.h"
#include "solver/trials.h"

#include <cstdint>

namespace card24 {
namespace {

// The four numbers of a card and their texts, which are formatted when the
// first line with them is due: most cards, and most trials, have none.
struct CardNumbers {
  double number[4];
  NumberText text[4];
  bool formatted;
};

// Tries one shape with a to d the numbers at the positions at[0] to at[3];
// false once output has refused a line, which is then not counted.
bool tryShape(int shape, CardNumbers& numbers, const int (&at)[4], int o1, int o2, int o3,
              double margin, int& solutionCount, LineOutput output) {
  const double* n = numbers.number;
  const double value = shapeValue(shape, n[at[0]], n[at[1]], n[at[2]], n[at[3]], o1, o2, o3);
  if (!hitsTarget(value, margin)) {
    return true;
  }
  if (!numbers.formatted) {
    for (int i = 0; i < 4; ++i) {
      numbers.text[i] = numberText(n[i]);
    }
    numbers.formatted = true;
  }
  const NumberText* t = numbers.text;
  const NumberText texts[4] = {t[at[0]], t[at[1]], t[at[2]], t[at[3]]};
  if (!printSolution(shape, texts, o1, o2, o3, value, output)) {
    return false;
  }
  ++solutionCount;
  return true;
}

// Positions 0 to 3 in their own order.
constexpr int InOrder[4] = {0, 1, 2, 3};

void tryNamedShape(int shape, double a, double b, double c, double d, int o1, int o2, int o3,
                   double margin, int& solutionCount, LineOutput output) {
  CardNumbers numbers{{a, b, c, d}, {}, false};
  tryShape(shape, numbers, InOrder, o1, o2, o3, margin, solutionCount, output);
}

// Most arrangements hit nothing, so the trials of the whole card are
// screened first (card_screen.h) and only the hits tried again, one by one,
// in search order: hit(row, trial) for each, until it returns false. Each
// arrangement is a row of positions in the sorted numbers: arrangeCard()
// gives its order from the same sort. A template, so that each caller's
// hit is compiled into its loop.
template <typename Hit>
void forEachHit(const double (&sorted)[4], double margin, Hit hit) {
  TrialHits hits[ArrangementCount];
  screenCard(sorted, margin, hits);
  for (int k = 0; k < ArrangementCount; ++k) {
    // One test for the arrangements without hits, most of them, rather
    // than one for each word (what it buys: doc/development.md).
    if (hitsNone(hits[k])) {
      continue;
    }
    const int(&row)[4] = ArrangementTable[k];
    for (int w = 0; w < TrialCount / 64; ++w) {
      for (std::uint64_t bits = hits[k].word[w]; bits != 0; bits &= bits - 1) {
        if (!hit(row, trialOf(w * 64 + lowestSetBit(bits)))) {
          return;
        }
      }
    }
  }
}

// The card's numbers sorted, as arrangeCard() sorts them.
CardNumbers sortedNumbers(const Card& card) {
  CardNumbers sorted{{card.first, card.second, card.third, card.fourth}, {}, false};
  double* n = sorted.number;
  arrangeCard(n[0], n[1], n[2], n[3], 0);  // row 0 is 0 1 2 3
  return sorted;
}

}  // namespace

void tryShape1(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  tryNamedShape(1, a, b, c, d, o1, o2, o3, margin, solutionCount, output);
}

void tryShape2(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  tryNamedShape(2, a, b, c, d, o1, o2, o3, margin, solutionCount, output);
}

void tryShape3(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  tryNamedShape(3, a, b, c, d, o1, o2, o3, margin, solutionCount, output);
}

void tryShape4(double a, double b, double c, double d, int o1, int o2, int o3, double margin,
               int& solutionCount, LineOutput output) {
  tryNamedShape(4, a, b, c, d, o1, o2, o3, margin, solutionCount, output);
}

void searchCard(Card& card, double margin, int& solutionCount, LineOutput output) {
  CardNumbers sorted = sortedNumbers(card);
  forEachHit(sorted.number, margin, [&](const int(&row)[4], const Trial& t) {
    return tryShape(t.shape, sorted, row, t.o1, t.o2, t.o3, margin, solutionCount, output);
  });
  // Every order starts again from the sort, so the orders before the last
  // need not be made; the card ends as the last one leaves it.
  arrangeCard(card.first, card.second, card.third, card.fourth, ArrangementCount - 1);
}

void findSolutions(const Card& card, double margin, SolutionSink sink) {
  const CardNumbers sorted = sortedNumbers(card);
  const double* n = sorted.number;
  forEachHit(sorted.number, margin, [&](const int(&row)[4], const Trial& t) {
    const Solution solution{
        {n[row[0]], n[row[1]], n[row[2]], n[row[3]]},
        t.shape,
        t.o1,
        t.o2,
        t.o3,
        shapeValue(t.shape, n[row[0]], n[row[1]], n[row[2]], n[row[3]], t.o1, t.o2, t.o3)};
    return sink.take(sink.context, solution);
  });
}

}  // namespace card24
