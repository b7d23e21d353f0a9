#include "play/tiles.h"

#include "solver/operators.h"
#include "solver/solution_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

namespace card24 {
namespace {

// The fraction's integers stay within +-Largest: with the most negative
// integer left out, every negation and absolute value is defined.
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

// 2^63, exactly a double: the first size that no 64-bit integer holds.
constexpr double IntegerBound = 9223372036854775808.0;

constexpr char ZeroDivisor[] = "No number comes of dividing by 0: choose another step.";

struct Fraction {
  bool exact;
  std::int64_t numerator;
  std::int64_t denominator;
};

// Each step checks before it computes, so that no overflow happens, which
// in signed integers would be undefined; a step that would leave the range
// gives up the fraction, and the tile shows its double instead.
bool multiply(std::int64_t a, std::int64_t b, std::int64_t& product) {
  if (a != 0 && (b > Largest / (a < 0 ? -a : a) || b < -Largest / (a < 0 ? -a : a))) {
    return false;
  }
  product = a * b;
  return true;
}

bool add(std::int64_t a, std::int64_t b, std::int64_t& sum) {
  if ((b > 0 && a > Largest - b) || (b < 0 && a < -Largest - b)) {
    return false;
  }
  sum = a + b;
  return true;
}

Fraction inexact() {
  return {false, 0, 1};
}

// n / d in lowest terms with d above 0; d is not 0.
Fraction reduced(std::int64_t n, std::int64_t d) {
  const std::int64_t g = std::gcd(n, d);
  n /= g;
  d /= g;
  return d < 0 ? Fraction{true, -n, -d} : Fraction{true, n, d};
}

// a/b + c/d over the least common denominator, so that the products stay
// as small as they can.
Fraction addFractions(const Fraction& x, const Fraction& y, bool subtract) {
  const std::int64_t g = std::gcd(x.denominator, y.denominator);
  const std::int64_t c = subtract ? -y.numerator : y.numerator;
  std::int64_t left, right, sum, denominator;
  if (!multiply(x.numerator, y.denominator / g, left) || !multiply(c, x.denominator / g, right) ||
      !add(left, right, sum) || !multiply(x.denominator, y.denominator / g, denominator)) {
    return inexact();
  }
  return reduced(sum, denominator);
}

// a/b * c/d with the common factors taken out crosswise first: both are in
// lowest terms, so what is left is too.
Fraction multiplyFractions(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  const std::int64_t g = std::gcd(a, d);
  const std::int64_t h = std::gcd(c, b);
  std::int64_t n, m;
  if (!multiply(a / g, c / h, n) || !multiply(b / h, d / g, m)) {
    return inexact();
  }
  return m < 0 ? Fraction{true, -n, -m} : Fraction{true, n, m};
}

Fraction combineFractions(const Fraction& x, int code, const Fraction& y) {
  if (!x.exact || !y.exact) {
    return inexact();
  }
  switch (code) {
    case Add:
      return addFractions(x, y, false);
    case Subtract:
      return addFractions(x, y, true);
    case Multiply:
      return multiplyFractions(x.numerator, x.denominator, y.numerator, y.denominator);
    case Divide:
      return multiplyFractions(x.numerator, x.denominator, y.denominator, y.numerator);
  }
  return inexact();
}

// A step is bracketed wherever it is an operand, as a solution line
// brackets it; the whole expression is not.
std::string operand(const Tile& tile) {
  return tile.compound ? "(" + tile.expression + ")" : tile.expression;
}

bool readInteger(const char*& p, const char* end, std::int64_t& n) {
  const std::from_chars_result read = std::from_chars(p, end, n);
  if (read.ec != std::errc() || n < -Largest) {
    return false;
  }
  p = read.ptr;
  return true;
}

// "N/D" with D above 0, or "N", which ends at end.
bool readFraction(const char* p, const char* end, Fraction& fraction) {
  std::int64_t n = 0;
  std::int64_t d = 1;
  if (!readInteger(p, end, n)) {
    return false;
  }
  if (p != end && (*p != '/' || !readInteger(++p, end, d) || d <= 0)) {
    return false;
  }
  if (p != end) {
    return false;
  }
  fraction = reduced(n, d);
  return true;
}

}  // namespace

Tile cardTile(double value, const std::string& text) {
  Tile tile{value, false, 0, 1, false, text};
  if (std::floor(value) == value && std::fabs(value) < IntegerBound) {
    tile.exact = true;
    tile.numerator = static_cast<std::int64_t>(value);
  }
  return tile;
}

Combined combineTiles(const Tile& left, int code, const Tile& right) {
  if (code == Divide && (right.value == 0 || (right.exact && right.numerator == 0))) {
    return {true, ZeroDivisor, Tile{}};
  }
  const Fraction f = combineFractions({left.exact, left.numerator, left.denominator}, code,
                                      {right.exact, right.numerator, right.denominator});
  std::string expression = operand(left);
  expression += ' ';
  expression += operatorSymbol(code);
  expression += ' ';
  expression += operand(right);
  return {false, nullptr,
          Tile{applyOperator(left.value, code, right.value), f.exact, f.numerator, f.denominator,
               true, expression}};
}

std::string tileText(const Tile& tile) {
  if (!tile.exact) {
    char number[NumberTextCapacity];
    return std::string(number, writeNumber(number, tile.value));
  }
  std::string text = std::to_string(tile.numerator);
  if (tile.denominator != 1) {
    text += '/';
    text += std::to_string(tile.denominator);
  }
  return text;
}

bool readTileForm(double value, const char* form, std::size_t length, Tile& tile) {
  const char* end = form + length;
  const char* firstEnd = std::find(form, end, '\n');
  if (end - firstEnd < 3 || (firstEnd[1] != '0' && firstEnd[1] != '1') || firstEnd[2] != '\n') {
    return false;
  }
  const std::string expression(firstEnd + 3, end);
  if (firstEnd[1] == '0') {
    tile = cardTile(value, expression);
    return true;
  }
  Fraction fraction = inexact();
  if (firstEnd != form && !readFraction(form, firstEnd, fraction)) {
    return false;
  }
  tile = Tile{value, fraction.exact, fraction.numerator, fraction.denominator, true, expression};
  return true;
}

}  // namespace card24
