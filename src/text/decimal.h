// Integers in decimal, as the program writes them: the solution count, the
// whole numbers of solution lines and the exponent the number reader hands
// to strtod. The program's own, as libc++ keeps std::to_chars for integers
// in its shared library, which the program must not need at run time.
#ifndef CARD24_TEXT_DECIMAL_H_
#define CARD24_TEXT_DECIMAL_H_

#include <cstddef>
#include <cstring>
#include <limits>

namespace card24 {

// The most chars writeDecimal writes: every digit of the largest int, and a
// '-' (INT_MIN, "-2147483648" with a 32-bit int).
constexpr std::size_t DecimalCapacity = std::numeric_limits<int>::digits10 + 2;

// The two digits of each number from 0 to 99, "00" to "99", in turn.
struct DigitPairTable {
  char text[200];
};

constexpr DigitPairTable digitPairTable() {
  DigitPairTable table{};
  for (int i = 0; i < 100; ++i) {
    table.text[2 * i] = static_cast<char>('0' + i / 10);
    table.text[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return table;
}

inline constexpr DigitPairTable DigitPairs = digitPairTable();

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
  // last ones first, two a step, from the table of pairs. Most numbers
  // written are a line's value, 24 as a rule: one look-up and no division.
  // Digit by digit, the solution lines take 3 % more instructions
  // (bench/measure.sh, its "lines" workload).
  std::size_t length = 1;
  unsigned rest = magnitude;
  for (; rest >= 100; rest /= 100) {
    length += 2;
  }
  length += rest >= 10;
  char* const end = out + length;
  char* digits = end;
  for (; magnitude >= 100; magnitude /= 100) {
    digits -= 2;
    std::memcpy(digits, DigitPairs.text + 2 * (magnitude % 100), 2);
  }
  if (magnitude >= 10) {
    std::memcpy(digits - 2, DigitPairs.text + 2 * magnitude, 2);
  } else {
    digits[-1] = static_cast<char>('0' + magnitude);
  }
  return end;
}

}  // namespace card24

#endif  // CARD24_TEXT_DECIMAL_H_
