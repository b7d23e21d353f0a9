// The 256 trials of one arrangement of a card, numbered in search order, and
// the set of those that hit the target.
//
// A trial is three operator codes o1, o2, o3, in reading order, and a shape,
// 1 to 4 (see search.h). Its number orders the trials as the search tries
// them: o1 changes slowest, then o2, then o3, then the shape, so trial 0 is
// Add Add Add with shape 1 and trial 255 Divide Divide Divide with shape 4.
//
// addScreenHits() takes the mask of a screen (see screen.h) whose partial
// values are the first two steps of one shape, partial i being that of the
// operator x of the first step and y of the second at i = y * 4 + x, and
// whose last step is the shape's third: it adds to the set the trial of each
// bit, bit code * 16 + i standing for operator code in the last step.
#ifndef CARD24_SOLVER_TRIALS_H_
#define CARD24_SOLVER_TRIALS_H_

#include "solver/operators.h"

#include <cstdint>

namespace card24 {

constexpr int ShapeCount = 4;
constexpr int TrialCount = OperatorCount * OperatorCount * OperatorCount * ShapeCount;

struct Trial {
  int o1;
  int o2;
  int o3;
  int shape;
};

// The trial of a number, 0 to 255.
inline Trial trialOf(int number) {
  return {number / (ShapeCount * OperatorCount * OperatorCount),
          number / (ShapeCount * OperatorCount) % OperatorCount,
          number / ShapeCount % OperatorCount, number % ShapeCount + 1};
}

// Trial n is bit n % 64 of word n / 64.
struct TrialHits {
  std::uint64_t word[TrialCount / 64];
};

void addScreenHits(TrialHits& hits, int shape, std::uint64_t screenMask);

// Whether the set is empty.
inline bool hitsNone(const TrialHits& hits) {
  std::uint64_t any = 0;
  for (std::uint64_t word : hits.word) {
    any |= word;
  }
  return any == 0;
}

}  // namespace card24

#endif  // CARD24_SOLVER_TRIALS_H_
