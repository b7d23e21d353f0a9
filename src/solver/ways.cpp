#include "solver/ways.h"

#include "solver/operators.h"

#include <utility>
#include <vector>

namespace card24 {
namespace {

// -0 is made 0: a line writes both as 0, and a step on either is the same
// arithmetic to a player; where the sign does change a later step (1 / -0
// is -infinity), that later step differs and keeps the ways apart. No NaN
// stands in a solution, since every step on a NaN gives a NaN, which misses
// the target: with zeros made one, < orders the values totally and ==
// is equality of the doubles themselves.
double unsigned0(double x) {
  return x == 0 ? 0.0 : x;
}

// The step as a way records it.
Step recorded(Step s) {
  s.left = unsigned0(s.left);
  s.right = unsigned0(s.right);
  if ((s.code == Add || s.code == Multiply) && s.right < s.left) {
    std::swap(s.left, s.right);
  }
  s.result = unsigned0(s.result);
  return s;
}

bool before(const Step& x, const Step& y) {
  if (x.code != y.code) {
    return x.code < y.code;
  }
  if (x.left != y.left) {
    return x.left < y.left;
  }
  if (x.right != y.right) {
    return x.right < y.right;
  }
  return x.result < y.result;
}

bool sameStep(const Step& x, const Step& y) {
  return x.code == y.code && x.left == y.left && x.right == y.right && x.result == y.result;
}

}  // namespace

Way wayOf(const Solution& s) {
  // Each step computes from the values as they came, signs of zeros and
  // all; only the step as recorded takes -0 for 0.
  const ShapeSteps steps =
      shapeSteps(s.shape, s.number[0], s.number[1], s.number[2], s.number[3], s.o1, s.o2, s.o3);
  Way way{};
  Step* t = way.step;
  for (int i = 0; i < 3; ++i) {
    t[i] = recorded(steps.step[i]);
  }
  // Three steps in order, by three exchanges.
  if (before(t[1], t[0])) {
    std::swap(t[0], t[1]);
  }
  if (before(t[2], t[1])) {
    std::swap(t[1], t[2]);
  }
  if (before(t[1], t[0])) {
    std::swap(t[0], t[1]);
  }
  return way;
}

bool sameWay(const Way& x, const Way& y) {
  return sameStep(x.step[0], y.step[0]) && sameStep(x.step[1], y.step[1]) &&
         sameStep(x.step[2], y.step[2]);
}

// Each solution against the ways found before it: a card has a few ways,
// most of them many lines, and two ways differ mostly in their first step,
// so that a comparison ends at once. Measured, this costs less than a hash
// table for the cards of 1 to 13; a card whose every value hits, under a
// margin of 1e300, has thousands of lines and ways, and then takes some
// milliseconds.
void groupWays(const Solution* solutions, std::size_t count, std::size_t* firstOfWay) {
  std::vector<Way> ways;
  std::vector<std::size_t> firsts;
  for (std::size_t i = 0; i < count; ++i) {
    const Way way = wayOf(solutions[i]);
    std::size_t w = 0;
    while (w < ways.size() && !sameWay(ways[w], way)) {
      ++w;
    }
    if (w == ways.size()) {
      ways.push_back(way);
      firsts.push_back(i);
    }
    firstOfWay[i] = firsts[w];
  }
}

}  // namespace card24
