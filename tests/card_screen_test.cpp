#include "solver/card_screen.h"

#include "solver/arrangement.h"
#include "solver/target.h"
#include "solver/trials.h"
#include "support/shape_value.h"

#include <gtest/gtest.h>

#include <limits>

namespace card24_test {
namespace {

using namespace card24;

const double Infinity = std::numeric_limits<double>::infinity();

// Every trial of every arrangement, set exactly where its value hits: on
// cards of distinct numbers, of repeated ones (whose hits are copied from
// the first arrangement with the same order), of 0 and -0 (which count as
// one number there), and under margins that let few, many or all finite
// values through.
TEST(ScreenCard, SetsExactlyTheTrialsThatHit) {
  const double cards[][4] = {{1, 2, 3, 4},
                             {3, 3, 8, 8},
                             {1, 5, 5, 5},
                             {2, 2, 2, 2},
                             {-4, 1, 1, 6},
                             {0, 1, 1, 24},
                             {-0.0, 0, 3, 8},
                             {0, -0.0, 0, 24},
                             {0.5, 1.0 / 3, 7.25, 13},
                             {-1e300, 1e-300, 1, 1e300}};
  for (const auto& sorted : cards) {
    for (double margin : {0.001, 2e-14, 30.0, Infinity}) {
      TrialHits hits[ArrangementCount];
      screenCard(sorted, margin, hits);
      int wrong = 0;
      for (int k = 0; k < ArrangementCount && wrong == 0; ++k) {
        const int* row = ArrangementTable[k];
        for (int number = 0; number < TrialCount && wrong == 0; ++number) {
          const Trial t = trialOf(number);
          const bool hit = hitsTarget(shapeValue(t.shape, sorted[row[0]], sorted[row[1]],
                                                 sorted[row[2]], sorted[row[3]], t.o1, t.o2, t.o3),
                                      margin);
          const bool set = (hits[k].word[number / 64] >> (number % 64) & 1) != 0;
          if (set != hit) {
            ADD_FAILURE() << "card " << sorted[0] << " " << sorted[1] << " " << sorted[2] << " "
                          << sorted[3] << ", margin " << margin << ": arrangement " << k
                          << ", trial " << number << (hit ? " hits but is not set" : " is set");
            ++wrong;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace card24_test
