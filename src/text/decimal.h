// Integers in decimal, as the program writes them: the solution count, the
// whole numbers of solution lines and the exponent the number reader hands
// to strtod. The program's own, as libc++ keeps std::to_chars for integers
// in its shared library, which the program must not need at run time.
#ifndef CARD24_TEXT_DECIMAL_H_
#define CARD24_TEXT_DECIMAL_H_

#include <cstddef>
#include <limits>

namespace card24 {

// The most chars writeDecimal writes: every digit of the largest int, and a
// '-' (INT_MIN, "-2147483648" with a 32-bit int).
constexpr std::size_t DecimalCapacity = std::numeric_limits<int>::digits10 + 2;

// Writes value's decimal digits at out, led by '-' where it is negative,
// without leading zeros (0 is "0") and without a terminating NUL, and returns
// the end of what it wrote. out must have room for DecimalCapacity chars.
inline char* writeDecimal(char* out, int value) {
  // The magnitude is negated in unsigned arithmetic, which wraps: that of
  // INT_MIN does not fit an int, but it fits an unsigned, and comes out exact.
  unsigned magnitude = static_cast<unsigned>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0u - magnitude;
  }
  // The length first, so that the digits go straight to their places, the
  // last one first. Both loops take two digits a step: most numbers written
  // are a line's value, 24 as a rule, which then costs no division at all in
  // the loops and one after them; digit by digit, the solution lines cost 2 %
  // more instructions (bench/measure.sh, its "lines" workload).
  std::size_t length = 1;
  unsigned rest = magnitude;
  for (; rest >= 100; rest /= 100) {
    length += 2;
  }
  length += rest >= 10;
  char* const end = out + length;
  char* digit = end;
  for (; magnitude >= 100; magnitude /= 100) {
    const unsigned pair = magnitude % 100;
    *--digit = static_cast<char>('0' + pair % 10);
    *--digit = static_cast<char>('0' + pair / 10);
  }
  if (magnitude >= 10) {
    *--digit = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  *--digit = static_cast<char>('0' + magnitude);
  return end;
}

}  // namespace card24

#endif  // CARD24_TEXT_DECIMAL_H_
