#include "dialogue/input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <streambuf>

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

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

long long saturated(long long count) {
  return std::clamp(count, -CountLimit, CountLimit);
}

// A number as it is being taken from the input: its sign, its significant
// digits as the text "0.DDD", and the position of the decimal point relative
// to the first of them.
struct Mantissa {
  bool negative = false;
  bool anyDigit = false;     // a digit was taken, zeros included
  bool significant = false;  // a nonzero digit was taken
  bool droppedNonzero = false;
  int kept = 0;
  long long pointPosition = 0;
  char text[KeptDigits + 32] = {'0', '.'};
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

// Takes the characters of one number, as the formatted extraction does: a
// sign only in front, one decimal point before any exponent, an e only after
// a digit, a sign only right after the e.
ReadResult scanCharacters(std::streambuf& input, std::istream& in, double& value) {
  Mantissa mantissa;
  bool afterPoint = false;
  bool exponentSeen = false;
  bool exponentDigit = false;
  bool exponentNegative = false;
  long long exponent = 0;

  int c = input.sgetc();
  if (c == '+' || c == '-') {
    mantissa.negative = c == '-';
    c = input.snextc();
  }
  for (;;) {
    if (isDigit(c) && exponentSeen) {
      exponentDigit = true;
      exponent = exponent < CountLimit / 10 ? exponent * 10 + (c - '0') : CountLimit;
    } else if (isDigit(c)) {
      takeDigit(mantissa, c, afterPoint);
    } else if (c == '.' && !afterPoint && !exponentSeen) {
      afterPoint = true;
    } else if ((c == 'e' || c == 'E') && mantissa.anyDigit && !exponentSeen) {
      exponentSeen = true;
      c = input.snextc();
      if (c != '+' && c != '-') {
        continue;  // what follows the e is looked at afresh
      }
      exponentNegative = c == '-';
    } else {
      break;
    }
    c = input.snextc();
  }
  const bool ended = c == std::char_traits<char>::eof();
  if (ended) {
    in.setstate(std::ios_base::eofbit);
  }
  ReadResult result = ReadResult::NotNumber;
  if (mantissa.anyDigit && (!exponentSeen || exponentDigit)) {
    result = convert(mantissa, exponentNegative ? -exponent : exponent, value);
  }
  // A number cut short by the end of the input ("1e" and then nothing) ends
  // the input: there is nothing left to read anew.
  return result != ReadResult::Read && ended ? ReadResult::Ended : result;
}

int keptErrorOf(std::istream& in, KeptError keptError) {
  return keptError != nullptr && in.rdbuf() != nullptr ? keptError(*in.rdbuf()) : 0;
}

// What a read that met eof gives where the buffer says it failed; result
// otherwise.
Reading afterEof(std::istream& in, KeptError keptError, ReadResult result) {
  const int error = keptErrorOf(in, keptError);
  return error != 0 ? Reading{ReadResult::Failed, error} : Reading{result, 0};
}

Reading scanNumber(std::istream& in, double& value, KeptError keptError) {
  const std::istream::sentry ready(in);  // flushes the tied stream, skips white space
  if (!ready) {
    return in.bad() ? Reading{ReadResult::Failed, keptErrorOf(in, keptError)}
                    : afterEof(in, keptError, ReadResult::Ended);
  }
  const ReadResult result = scanCharacters(*in.rdbuf(), in, value);
  // A failure right after the number's last character may have cut it short.
  return in.eof() ? afterEof(in, keptError, result) : Reading{result, 0};
}

// Gives read's result, or Failed with badbit set where the stream buffer
// throws. The extractions catch such an exception themselves once their
// sentry is made, but the sentry's skipping of white space lets it through in
// libc++, and the scanner's own reads of the buffer on every library.
template <typename Read>
Reading withoutExceptions(std::istream& in, KeptError keptError, Read read) {
  try {
    return read();
  } catch (...) {
    // The program's streams throw on no state, so this cannot throw again.
    in.setstate(std::ios_base::badbit);
    return {ReadResult::Failed, keptErrorOf(in, keptError)};
  }
}

}  // namespace

Reading readNumber(std::istream& in, double& value, KeptError keptError) {
  return withoutExceptions(in, keptError, [&] {
    const Reading read = scanNumber(in, value, keptError);
    if (read.result == ReadResult::NotNumber || read.result == ReadResult::TooLarge) {
      in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return read;
  });
}

Reading readAnswer(std::istream& in, char& answer, KeptError keptError) {
  return withoutExceptions(in, keptError, [&] {
    char typed = 0;
    if (!(in >> typed)) {
      return in.bad() ? Reading{ReadResult::Failed, keptErrorOf(in, keptError)}
                      : afterEof(in, keptError, ReadResult::Ended);
    }
    // tolower() takes an unsigned char value; a plain char above 127 is
    // negative here and would be outside its domain.
    answer = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    return Reading{ReadResult::Read, 0};
  });
}

}  // namespace card24
