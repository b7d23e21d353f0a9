#include "solver/pairs.h"

#include "solver/arrangement.h"
#include "solver/operators.h"
#include "solver/target.h"

namespace card24 {

// A plain loop: the page solves one card at a time, and 1536 trials of
// three steps each cost it some microseconds; the console, which screens
// its 6144 (card_screen.h), does not call this.
void searchPairs(const Card& card, double margin, SolutionSink sink) {
  for (int k = 0; k < ArrangementCount; ++k) {
    double a = card.first;
    double b = card.second;
    double c = card.third;
    double d = card.fourth;
    arrangeCard(a, b, c, d, k);
    for (int o1 = 0; o1 < OperatorCount; ++o1) {
      const double left = applyOperator(a, o1, b);
      for (int o2 = 0; o2 < OperatorCount; ++o2) {
        for (int o3 = 0; o3 < OperatorCount; ++o3) {
          const double value = applyOperator(left, o2, applyOperator(c, o3, d));
          if (hitsTarget(value, margin)) {
            sink.take(sink.context, Solution{{a, b, c, d}, PairShape, o1, o2, o3, value});
          }
        }
      }
    }
  }
}

}  // namespace card24
