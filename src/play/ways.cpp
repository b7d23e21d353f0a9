#include "play/ways.h"

#include "solver/operators.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace card24 {
namespace {

// Two formulas are compared by their values at PointCount fixed points,
// in arithmetic modulo the prime Prime: a way's key is the vector of its
// values there. Each letter's value at a point is a hash of its number,
// which the argument below takes for random.
//
// Why equal keys mean equal formulas, nearly always. A formula of four
// letters is a fraction N / D of polynomials, each of degree at most 4 (a
// letter is x / 1, and each step at most adds the degrees of its operands).
// Two formulas N1 / D1 and N2 / D2 are equal exactly when the polynomial
// N1 D2 - N2 D1, of degree at most 8, is zero; where it is not, it vanishes
// at a random point with a chance of at most 8 / Prime (Schwartz and
// Zippel), and at four independent points with at most (8 / Prime)^4. A
// point where one of the divisors is 0 modulo Prime gives no value: the key
// holds Mark there. A divisor has at most three letters, so a solution's
// three divisors vanish at a point with a chance of at most 9 / Prime where
// none is the zero formula; two different formulas then agree at a point
// with a chance of at most 17 / Prime, and two different ways are merged
// with one of at most (17 / Prime)^4, below 10^-33. The other fault, two
// keys of one formula apart because a divisor vanished at a point in one
// of them and not in the other, has a chance of at most 36 / Prime, below
// 10^-8, for each solution; no card of 1 to 13 has such a point, under any
// margin.
//
// A solution whose key is Mark at every point divides by the zero formula,
// but for a chance of (9 / Prime)^4: it is no fraction, and its key is its
// form and its numbers, exactly, which makes it one way only with the
// solutions written alike.
constexpr std::uint64_t Prime = 4294967291u;  // 2^32 - 5, the largest prime below 2^32
constexpr int PointCount = 4;
constexpr std::uint64_t Mark = Prime;  // no residue
// Each point's letters are the hashes of the card's numbers under its seed,
// which are fixed, so that a card has the same ways on every platform.
constexpr std::uint64_t Seeds[PointCount] = {0x243f6a8885a308d3u, 0x13198a2e03707344u,
                                             0xa4093822299f31d0u, 0x082efa98ec4e6c89u};

// Every residue is below Prime < 2^32, so that a product of two fits in 64
// bits.
std::uint64_t times(std::uint64_t x, std::uint64_t y) {
  return x * y % Prime;
}

std::uint64_t plus(std::uint64_t x, std::uint64_t y) {
  return (x + y) % Prime;
}

std::uint64_t minus(std::uint64_t x, std::uint64_t y) {
  return (x + Prime - y) % Prime;
}

// x^(Prime - 2), which is 1 / x for x other than 0 (Fermat): x^(Prime - 1)
// is 1.
std::uint64_t inverse(std::uint64_t x) {
  std::uint64_t result = 1;
  for (std::uint64_t exponent = Prime - 2; exponent != 0; exponent >>= 1) {
    if ((exponent & 1) != 0) {
      result = times(result, x);
    }
    x = times(x, x);
  }
  return result;
}

// The letter of a number at a point. Numbers equal as values are one
// letter: -0 is taken for 0 before its bits are hashed (SplitMix64's
// finaliser).
std::uint64_t letter(double number, int point) {
  const double value = number == 0 ? 0.0 : number;
  std::uint64_t z = 0;
  std::memcpy(&z, &value, sizeof z);
  z ^= Seeds[point];
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return (z ^ (z >> 31)) % Prime;
}

// A value at a point as numerator and denominator, so that a formula takes
// one inverse, at its end, not one for each division. The denominator is
// 0 once a divisor has been 0, and only then.
struct PointFraction {
  std::uint64_t numerator;
  std::uint64_t denominator;
};

PointFraction combine(PointFraction x, int code, PointFraction y) {
  if (x.denominator == 0 || y.denominator == 0) {
    return {0, 0};
  }
  switch (code) {
    case Add:
      return {plus(times(x.numerator, y.denominator), times(y.numerator, x.denominator)),
              times(x.denominator, y.denominator)};
    case Subtract:
      return {minus(times(x.numerator, y.denominator), times(y.numerator, x.denominator)),
              times(x.denominator, y.denominator)};
    case Multiply:
      return {times(x.numerator, y.numerator), times(x.denominator, y.denominator)};
    case Divide:
      return {times(x.numerator, y.denominator), times(x.denominator, y.numerator)};
  }
  return {0, 0};
}

// The steps of each shape as shapeSteps() (shapes.h) computes them, row
// s - 1 for shape s: which of o1 to o3 each applies (0 to 2), and its
// operands, numbers 0 to 3 being a to d and 4 and 5 the results of the
// first and second step.
struct FormStep {
  int code;
  int left;
  int right;
};

constexpr FormStep Forms[5][3] = {{{0, 0, 1}, {1, 4, 2}, {2, 5, 3}},   // ((a o1 b) o2 c) o3 d
                                  {{1, 1, 2}, {0, 0, 4}, {2, 5, 3}},   // (a o1 (b o2 c)) o3 d
                                  {{1, 1, 2}, {2, 4, 3}, {0, 0, 5}},   // a o1 ((b o2 c) o3 d)
                                  {{2, 2, 3}, {1, 1, 4}, {0, 0, 5}},   // a o1 (b o2 (c o3 d))
                                  {{0, 0, 1}, {2, 2, 3}, {1, 4, 5}}};  // (a o1 b) o2 (c o3 d)

// The solution's formula at a point, as a fraction: its denominator is 0
// where a divisor is 0 there.
PointFraction fractionAt(const Solution& s, int point) {
  PointFraction operand[7];
  for (int i = 0; i < 4; ++i) {
    operand[i] = {letter(s.number[i], point), 1};
  }
  const int codes[3] = {s.o1, s.o2, s.o3};
  for (int i = 0; i < 3; ++i) {
    const FormStep& step = Forms[s.shape - 1][i];
    operand[4 + i] = combine(operand[step.left], codes[step.code], operand[step.right]);
  }
  return operand[6];
}

// A key with form 0 holds the formula's values at the points; any other
// form is that of a solution that divides by the zero formula, and its
// values are the bits of its numbers.
struct Key {
  std::uint64_t form;
  std::uint64_t value[PointCount];
  std::size_t index;
};
static_assert(PointCount == 4, "a key holds a solution's four numbers");

// Each solution's formula at a point, as one residue: numerator over
// denominator, or Mark where the denominator is 0. An inverse costs some
// sixty products, so all of them are taken at once (Montgomery's trick):
// with prefix[i] the product of the denominators up to i that are not 0,
// 1 / prefix[last] is one inverse, and walking back, (1 / prefix[i]) times
// prefix[i - 1] is 1 / d[i], and times d[i] it is 1 / prefix[i - 1].
void valuesAt(const Solution* solutions, std::size_t count, int point, std::vector<Key>& keys) {
  std::vector<PointFraction> fractions(count);
  std::vector<std::uint64_t> prefix(count + 1, 1);
  for (std::size_t i = 0; i < count; ++i) {
    fractions[i] = fractionAt(solutions[i], point);
    const std::uint64_t d = fractions[i].denominator;
    prefix[i + 1] = d == 0 ? prefix[i] : times(prefix[i], d);
  }
  std::uint64_t inverseOfPrefix = inverse(prefix[count]);
  for (std::size_t i = count; i-- > 0;) {
    const PointFraction& f = fractions[i];
    if (f.denominator == 0) {
      keys[i].value[point] = Mark;
      continue;
    }
    keys[i].value[point] = times(f.numerator, times(inverseOfPrefix, prefix[i]));
    inverseOfPrefix = times(inverseOfPrefix, f.denominator);
  }
}

// A solution whose formula is Mark at every point divides by the zero
// formula: its key becomes its form and its numbers.
void keepForm(const Solution& s, Key& key) {
  for (int point = 0; point < PointCount; ++point) {
    if (key.value[point] != Mark) {
      return;
    }
  }
  key.form = 1 + static_cast<std::uint64_t>(((s.shape * 4 + s.o1) * 4 + s.o2) * 4 + s.o3);
  for (int i = 0; i < 4; ++i) {
    const double value = s.number[i] == 0 ? 0.0 : s.number[i];
    std::memcpy(&key.value[i], &value, sizeof value);
  }
}

// Keys in order, and of equal keys the first solution first.
bool before(const Key& x, const Key& y) {
  if (x.form != y.form) {
    return x.form < y.form;
  }
  for (int i = 0; i < PointCount; ++i) {
    if (x.value[i] != y.value[i]) {
      return x.value[i] < y.value[i];
    }
  }
  return x.index < y.index;
}

bool sameKey(const Key& x, const Key& y) {
  return x.form == y.form && std::equal(x.value, x.value + PointCount, y.value);
}

}  // namespace

// Sorted, the solutions of a way lie together, the first of them first.
void groupWays(const Solution* solutions, std::size_t count, std::size_t* firstOfWay) {
  std::vector<Key> keys(count);
  for (std::size_t i = 0; i < count; ++i) {
    keys[i].index = i;
  }
  for (int point = 0; point < PointCount; ++point) {
    valuesAt(solutions, count, point, keys);
  }
  for (std::size_t i = 0; i < count; ++i) {
    keepForm(solutions[i], keys[i]);
  }
  std::sort(keys.begin(), keys.end(), before);
  std::size_t first = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if (k == 0 || !sameKey(keys[k - 1], keys[k])) {
      first = keys[k].index;
    }
    firstOfWay[keys[k].index] = first;
  }
}

}  // namespace card24
