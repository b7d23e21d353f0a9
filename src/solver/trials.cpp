#include "solver/trials.h"

#include "solver/bits.h"
#include "solver/screen.h"

#include <cstdint>

namespace card24 {
namespace {

int trialNumber(int o1, int o2, int o3, int shape) {
  return ((o1 * OperatorCount + o2) * OperatorCount + o3) * ShapeCount + (shape - 1);
}

void addTrial(TrialHits& hits, int o1, int o2, int o3, int shape) {
  const int trial = trialNumber(o1, o2, o3, shape);
  hits.word[trial / 64] |= std::uint64_t{1} << (trial % 64);
}

}  // namespace

// Which operator of the line each step is follows from the shape's
// brackets: the first step is the innermost, the last the outermost.
void addScreenHits(TrialHits& hits, int shape, std::uint64_t screenMask) {
  for (std::uint64_t mask = screenMask; mask != 0; mask &= mask - 1) {
    const int bit = lowestSetBit(mask);
    const int last = bit / PartialCount;
    const int y = bit % PartialCount / OperatorCount;
    const int x = bit % OperatorCount;
    switch (shape) {
      case 1:  // ((a x b) y c) last d
        addTrial(hits, x, y, last, shape);
        break;
      case 2:  // (a y (b x c)) last d
        addTrial(hits, y, x, last, shape);
        break;
      case 3:  // a last ((b x c) y d)
        addTrial(hits, last, x, y, shape);
        break;
      case 4:  // a last (b y (c x d))
        addTrial(hits, last, y, x, shape);
        break;
    }
  }
}

}  // namespace card24
