#include "solver/ways.h"

#include "solver/operators.h"

#include <algorithm>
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

Step step(double left, int code, double right) {
  const double result = applyOperator(left, code, right);
  left = unsigned0(left);
  right = unsigned0(right);
  if ((code == Add || code == Multiply) && right < left) {
    std::swap(left, right);
  }
  return {code, left, right, unsigned0(result)};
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

// Whether way x comes before way y, step by step.
bool wayBefore(const Way& x, const Way& y) {
  for (int i = 0; i < 3; ++i) {
    if (!sameStep(x.step[i], y.step[i])) {
      return before(x.step[i], y.step[i]);
    }
  }
  return false;
}

}  // namespace

Way wayOf(const Solution& s) {
  const double a = s.number[0];
  const double b = s.number[1];
  const double c = s.number[2];
  const double d = s.number[3];
  Way way{};
  Step* t = way.step;
  switch (s.shape) {
    case 1:  // ((a o1 b) o2 c) o3 d
      t[0] = step(a, s.o1, b);
      t[1] = step(applyOperator(a, s.o1, b), s.o2, c);
      t[2] = step(applyOperator(applyOperator(a, s.o1, b), s.o2, c), s.o3, d);
      break;
    case 2:  // (a o1 (b o2 c)) o3 d
      t[0] = step(b, s.o2, c);
      t[1] = step(a, s.o1, applyOperator(b, s.o2, c));
      t[2] = step(applyOperator(a, s.o1, applyOperator(b, s.o2, c)), s.o3, d);
      break;
    case 3:  // a o1 ((b o2 c) o3 d)
      t[0] = step(b, s.o2, c);
      t[1] = step(applyOperator(b, s.o2, c), s.o3, d);
      t[2] = step(a, s.o1, applyOperator(applyOperator(b, s.o2, c), s.o3, d));
      break;
    case 4:  // a o1 (b o2 (c o3 d))
      t[0] = step(c, s.o3, d);
      t[1] = step(b, s.o2, applyOperator(c, s.o3, d));
      t[2] = step(a, s.o1, applyOperator(b, s.o2, applyOperator(c, s.o3, d)));
      break;
    case PairShape:  // (a o1 b) o2 (c o3 d)
      t[0] = step(a, s.o1, b);
      t[1] = step(c, s.o3, d);
      t[2] = step(applyOperator(a, s.o1, b), s.o2, applyOperator(c, s.o3, d));
      break;
  }
  std::sort(t, t + 3, before);
  return way;
}

bool sameWay(const Way& x, const Way& y) {
  return sameStep(x.step[0], y.step[0]) && sameStep(x.step[1], y.step[1]) &&
         sameStep(x.step[2], y.step[2]);
}

// Sorted by way, and by index within a way, the solutions of one way stand
// together with the first of them first.
void groupWays(const Solution* solutions, std::size_t count, std::size_t* firstOfWay) {
  std::vector<Way> ways(count);
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) {
    ways[i] = wayOf(solutions[i]);
    order[i] = i;
  }
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return wayBefore(ways[x], ways[y]) || (!wayBefore(ways[y], ways[x]) && x < y);
  });
  for (std::size_t i = 0; i < count; ++i) {
    const bool first = i == 0 || !sameWay(ways[order[i]], ways[order[i - 1]]);
    firstOfWay[order[i]] = first ? order[i] : firstOfWay[order[i - 1]];
  }
}

}  // namespace card24
