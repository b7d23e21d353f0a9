#include "play/pairs.h"

#include "solver/arrangement.h"
#include "solver/operators.h"
#include "solver/target.h"

namespace card24 {

// A plain loop, without the console's screens (card_screen.h): the page
// solves one card at a time, and 1536 trials cost it some microseconds.
// arrangeCard() makes every order from the sort, so the table's rows over
// one sort are its orders; and each arrangement's two pairs are computed
// once for all 64 triples, the values then tested in search order.
void searchPairs(const Card& card, double margin, SolutionSink sink) {
  double sorted[4] = {card.first, card.second, card.third, card.fourth};
  arrangeCard(sorted[0], sorted[1], sorted[2], sorted[3], 0);  // row 0 is 0 1 2 3
  for (const auto& row : ArrangementTable) {
    const double a = sorted[row[0]];
    const double b = sorted[row[1]];
    const double c = sorted[row[2]];
    const double d = sorted[row[3]];
    double left[OperatorCount];
    double right[OperatorCount];
    applyEach(a, b, left);
    applyEach(c, d, right);
    // value[o1][o3][o2] is (a o1 b) o2 (c o3 d).
    double value[OperatorCount][OperatorCount][OperatorCount];
    for (int o1 = 0; o1 < OperatorCount; ++o1) {
      for (int o3 = 0; o3 < OperatorCount; ++o3) {
        applyEach(left[o1], right[o3], value[o1][o3]);
      }
    }
    for (int o1 = 0; o1 < OperatorCount; ++o1) {
      for (int o2 = 0; o2 < OperatorCount; ++o2) {
        for (int o3 = 0; o3 < OperatorCount; ++o3) {
          if (hitsTarget(value[o1][o3][o2], margin)) {
            if (!sink.take(sink.context,
                           Solution{{a, b, c, d}, PairShape, o1, o2, o3, value[o1][o3][o2]})) {
              return;
            }
          }
        }
      }
    }
  }
}

}  // namespace card24
