// Solutions collected into a vector in the order given: all of them, or as
// many as a sink with room takes before it wants no more.
#ifndef CARD24_TESTS_SUPPORT_COLLECTED_SOLUTIONS_H_
#define CARD24_TESTS_SUPPORT_COLLECTED_SOLUTIONS_H_

#include "solver/card.h"

#include <vector>

namespace card24_test {

inline card24::SolutionSink solutionsInto(std::vector<card24::Solution>& solutions) {
  const auto take = [](void* context, const card24::Solution& solution) {
    static_cast<std::vector<card24::Solution>*>(context)->push_back(solution);
    return true;
  };
  return {take, &solutions};
}

// A sink that keeps room solutions and refuses the next; offered counts
// every solution handed to it, the refused one too.
struct LimitedSolutions {
  std::vector<card24::Solution> kept;
  int room = 0;
  int offered = 0;
};

inline card24::SolutionSink solutionsInto(LimitedSolutions& into) {
  const auto take = [](void* context, const card24::Solution& solution) {
    LimitedSolutions& limited = *static_cast<LimitedSolutions*>(context);
    ++limited.offered;
    if (static_cast<int>(limited.kept.size()) == limited.room) {
      return false;
    }
    limited.kept.push_back(solution);
    return true;
  };
  return {take, &into};
}

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_COLLECTED_SOLUTIONS_H_
