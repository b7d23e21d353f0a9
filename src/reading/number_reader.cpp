#include "reading/number_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace card24 {
namespace {

// Only the first 800 significant digits of a number are kept. 767 settle every
// double, halfway cases included; a nonzero digit beyond them can only tip a
// tie upwards, and one nonzero digit put after the kept ones does the same.
constexpr int KeptDigits = 800;

// A decimal exponent beyond this over- or underflows a double whatever the
// digits before it.
constexpr long long ExponentLimit = 1000;

// Counts of digits, and the value of a written exponent, stop here: far
// beyond any input there can be or any exponent that matters, and low enough
// that adding them up never overflows.
constexpr long long CountLimit = 1LL << 60;

long long saturated(long long count) {
  return std::clamp(count, -CountLimit, CountLimit);
}

// A number as it is being taken from the text: its sign, its significant
// digits DDD, and the position of the decimal point relative to the first of
// them.
struct Mantissa {
  bool negative = false;
  bool anyDigit = false;     // a digit was taken, zeros included
  bool significant = false;  // a nonzero digit was taken
  bool droppedNonzero = false;
  int kept = 0;
  long long pointPosition = 0;
  // DDD from text[2] on. Only strtod needs the "0." in front, and the rest is
  // written before it is read: the digits are taken one by one, so a number
  // costs no clearing of the whole.
  char text[KeptDigits + 32];
};

void takeDigit(Mantissa& m, int c, bool afterPoint) {
  m.anyDigit = true;
  if (!m.significant && c == '0') {
    // A leading zero only moves the point, and only after it: 0.05 is 0.5e-1.
    if (afterPoint) {
      m.pointPosition = saturated(m.pointPosition - 1);
    }
    return;
  }
  m.significant = true;
  if (!afterPoint) {
    m.pointPosition = saturated(m.pointPosition + 1);
  }
  if (m.kept < KeptDigits) {
    m.text[2 + m.kept++] = static_cast<char>(c);
  } else if (c != '0') {
    m.droppedNonzero = true;
  }
}

// The powers of ten that a double holds exactly: 5^22 < 2^53, and the
// factor 2^22 only moves the exponent.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int FastDigits = 15;
constexpr long long FastPower = 22;

// The digits DDD of the number with its trailing zeros left off, as a whole
// number M, and the decimal exponent e with which it is M times ten to the
// e. Where M has at most 15 digits (so M < 2^53) and e is within 22, both M
// and ten to the e are doubles exactly, and one IEEE multiplication or
// division of the two is the correctly rounded value: what strtod gives, for
// a fraction of its work. Gives false, and leaves magnitude, elsewhere.
bool convertExactly(const Mantissa& m, long long power, double& magnitude) {
  int digits = m.kept;
  while (digits > 0 && m.text[1 + digits] == '0') {
    --digits;
  }
  const long long e = power - digits;
  if (m.droppedNonzero || digits > FastDigits || e < -FastPower || e > FastPower) {
    return false;
  }
  std::uint64_t whole = 0;
  for (int i = 0; i < digits; ++i) {
    whole = whole * 10 + static_cast<std::uint64_t>(m.text[2 + i] - '0');
  }
  const double factor = ExactPowersOfTen[e < 0 ? -e : e];
  magnitude = e < 0 ? static_cast<double>(whole) / factor : static_cast<double>(whole) * factor;
  return true;
}

// The value 0.DDD times ten to the power pointPosition + exponent: exactly
// where it can be (above), else by strtod, which is in every C library and
// rounds correctly; the program never changes the C locale, so its decimal
// point is '.'. The text strtod gets is plain digits and an exponent, never
// "inf", "nan" or hexadecimal.
ReadResult convert(Mantissa& m, long long exponent, double& value) {
  const double zero = m.negative ? -0.0 : 0.0;
  if (!m.significant) {
    value = zero;
    return ReadResult::Read;
  }
  const long long power = std::clamp(m.pointPosition + exponent, -ExponentLimit, ExponentLimit);
  double exact = 0.0;
  if (convertExactly(m, power, exact)) {
    value = m.negative ? -exact : exact;
    return ReadResult::Read;
  }
  m.text[0] = '0';
  m.text[1] = '.';
  char* end = m.text + 2 + m.kept;
  if (m.droppedNonzero) {
    *end++ = '1';
  }
  *end++ = 'e';
  end = std::to_chars(end, m.text + sizeof m.text - 1, power).ptr;
  *end = '\0';
  // Below the least double strtod gives 0 or the nearest subnormal, as the
  // stream's extraction keeps it; beyond the largest it gives HUGE_VAL.
  const double magnitude = std::strtod(m.text, nullptr);
  if (magnitude == HUGE_VAL) {
    value = m.negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return ReadResult::TooLarge;
  }
  value = m.negative ? -magnitude : magnitude;
  return ReadResult::Read;
}

// Takes the characters of one number, as the formatted extraction does, part
// by part: a sign, digits with one decimal point among them, and an
// exponent: an e after at least one digit, a sign, digits. Each part may be
// missing; the first character that fits none of what may still come stays
// in the text.
ReadResult scanCharacters(TextSource& text, double& value) {
  Mantissa mantissa;
  int c = peek(text);
  if (c == '+' || c == '-') {
    mantissa.negative = c == '-';
    c = advance(text);
  }
  bool afterPoint = false;
  for (;; c = advance(text)) {
    if (isDigit(c)) {
      takeDigit(mantissa, c, afterPoint);
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      break;
    }
  }
  bool exponentWhole = true;
  long long exponent = 0;
  if ((c == 'e' || c == 'E') && mantissa.anyDigit) {
    bool negative = false;
    c = advance(text);
    if (c == '+' || c == '-') {
      negative = c == '-';
      c = advance(text);
    }
    exponentWhole = isDigit(c);
    for (; isDigit(c); c = advance(text)) {
      exponent = exponent < CountLimit / 10 ? exponent * 10 + (c - '0') : CountLimit;
    }
    exponent = negative ? -exponent : exponent;
  }
  if (!mantissa.anyDigit || !exponentWhole) {
    return ReadResult::NotNumber;
  }
  return convert(mantissa, exponent, value);
}

}  // namespace

ReadResult readNumber(TextSource& text, double& value) {
  if (skipWhiteSpace(text) == EndOfText) {
    return ReadResult::Ended;
  }
  return scanCharacters(text, value);
}

void discardLine(TextSource& text) {
  while (peek(text) != EndOfText) {
    const auto size = static_cast<std::size_t>(text.end - text.next);
    const void* const lineEnd = std::memchr(text.next, '\n', size);
    if (lineEnd != nullptr) {
      text.next = static_cast<const char*>(lineEnd) + 1;
      return;
    }
    text.next = text.end;
  }
}

}  // namespace card24
