#include "play/ways.h"

#include "solver/operators.h"
#include "solver/shapes.h"

#include <utility>
#include <vector>

namespace card24 {
namespace {

// Which operands of each step are results of earlier steps, left and right,
// for the steps in the order in which shapeSteps() (shapes.h) computes
// them, row s - 1 for shape s.
//
// An operand says that it is a result, not which step's: naming the step
// would only part solutions that make the same three steps in another
// order, which are one way. The kinds fix the form: the pairing form has a
// step on two results and two on none, each of the four shapes one step on
// none and two on one result each. In the pairing form the last step takes
// the results of the two pairs, each known by its value; where both pairs
// give one value ((2 * 3) - (1 + 5), under a margin above 24), either pair
// may stand on either side and the three steps stay the same. In the four
// shapes the step on two of the card's numbers comes first, and each of
// the other two, x and y, takes one result. Were both orders, x then y and
// y then x, to make a solution from the same steps, x would take the first
// step's result in one and y's in the other, and y the first step's and
// x's: the three results and the two results taken would all be one value,
// and the two solutions the same three steps in another order.
constexpr bool Computed[5][3][2] = {
    {{false, false}, {true, false}, {true, false}},   // ((a o1 b) o2 c) o3 d
    {{false, false}, {false, true}, {true, false}},   // (a o1 (b o2 c)) o3 d
    {{false, false}, {true, false}, {false, true}},   // a o1 ((b o2 c) o3 d)
    {{false, false}, {false, true}, {false, true}},   // a o1 (b o2 (c o3 d))
    {{false, false}, {false, false}, {true, true}}};  // (a o1 b) o2 (c o3 d)

// -0 is made 0: a line writes both as 0, and a step on either is the same
// arithmetic to a player; where the sign does change a later step (1 / -0
// is -infinity), that later step differs and keeps the ways apart. No NaN
// stands in a solution, since every step on a NaN gives a NaN, which misses
// the target: with zeros made one, < orders the values totally and ==
// is equality of the doubles themselves.
double unsigned0(double x) {
  return x == 0 ? 0.0 : x;
}

// The card's numbers before results, then by value.
bool before(const WayOperand& x, const WayOperand& y) {
  if (x.computed != y.computed) {
    return y.computed;
  }
  return x.value < y.value;
}

bool sameOperand(const WayOperand& x, const WayOperand& y) {
  return x.computed == y.computed && x.value == y.value;
}

// The step as a way records it. Exchanging the operands of + or *
// exchanges their kinds with their values.
WayStep recorded(const Step& s, const bool (&computed)[2]) {
  WayStep t{s.code,
            {computed[0], unsigned0(s.left)},
            {computed[1], unsigned0(s.right)},
            unsigned0(s.result)};
  if ((t.code == Add || t.code == Multiply) && before(t.right, t.left)) {
    std::swap(t.left, t.right);
  }
  return t;
}

bool before(const WayStep& x, const WayStep& y) {
  if (x.code != y.code) {
    return x.code < y.code;
  }
  if (!sameOperand(x.left, y.left)) {
    return before(x.left, y.left);
  }
  if (!sameOperand(x.right, y.right)) {
    return before(x.right, y.right);
  }
  return x.result < y.result;
}

bool sameStep(const WayStep& x, const WayStep& y) {
  return x.code == y.code && sameOperand(x.left, y.left) && sameOperand(x.right, y.right) &&
         x.result == y.result;
}

}  // namespace

Way wayOf(const Solution& s) {
  // Each step computes from the values as they came, signs of zeros and
  // all; only the step as recorded takes -0 for 0.
  const ShapeSteps steps =
      shapeSteps(s.shape, s.number[0], s.number[1], s.number[2], s.number[3], s.o1, s.o2, s.o3);
  Way way{};
  WayStep* t = way.step;
  for (int i = 0; i < 3; ++i) {
    t[i] = recorded(steps.step[i], Computed[s.shape - 1][i]);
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
