#include "play/answer.h"

#include "reading/number_reader.h"
#include "reading/text_source.h"
#include "solver/operators.h"
#include "solver/solution_line.h"
#include "solver/target.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace card24 {
namespace {

// The three operators typed beyond ASCII, as their UTF-8 bytes.
constexpr char TimesSign[] = "\xC3\x97";
constexpr char DivisionSign[] = "\xC3\xB7";
constexpr char MinusSign[] = "\xE2\x88\x92";

// Marks an opening bracket on the stack of operators.
constexpr int OpeningBracket = -1;

bool startsWith(const TextSource& source, const char* bytes) {
  const std::size_t length = std::strlen(bytes);
  return static_cast<std::size_t>(source.end - source.next) >= length &&
         std::memcmp(source.next, bytes, length) == 0;
}

// Everything the reading takes is ASCII or one of the signs above, whole,
// so a stop lies at the start of a character and the characters before it
// are its bytes less the continuation bytes (10xxxxxx) of those signs.
std::size_t characterPosition(const char* text, const char* at) {
  std::size_t position = 1;
  for (const char* p = text; p != at; ++p) {
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) {
      ++position;
    }
  }
  return position;
}

// The operator at hand and the bytes it takes, or 0 bytes where there is
// none.
std::size_t operatorAt(const TextSource& source, int& code) {
  if (source.next == source.end) {
    return 0;
  }
  switch (*source.next) {
    case '+':
      code = Add;
      return 1;
    case '-':
      code = Subtract;
      return 1;
    case '*':
    case 'x':
    case 'X':
      code = Multiply;
      return 1;
    case '/':
      code = Divide;
      return 1;
  }
  if (startsWith(source, TimesSign)) {
    code = Multiply;
    return 2;
  }
  if (startsWith(source, DivisionSign)) {
    code = Divide;
    return 2;
  }
  if (startsWith(source, MinusSign)) {
    code = Subtract;
    return 3;
  }
  return 0;
}

int rank(int code) {
  return code == Multiply || code == Divide ? 2 : 1;
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

// The value of the text so far: the operands and operators not yet
// combined, as a shunting yard keeps them, and what the numbers and the
// steps have shown.
struct Evaluation {
  std::vector<double> values;
  std::vector<int> codes;  // operator codes and OpeningBracket
  bool dividedByZero = false;
  double zeroDividend = 0.0;
};

void combineTop(Evaluation& r) {
  const int code = r.codes.back();
  r.codes.pop_back();
  const double right = r.values.back();
  r.values.pop_back();
  const double left = r.values.back();
  if (code == Divide && right == 0.0 && !r.dividedByZero) {
    r.dividedByZero = true;
    r.zeroDividend = left;
  }
  r.values.back() = applyOperator(left, code, right);
}

// Combines the operators on top of the stack down to the first bracket or
// the first of a rank below least: an operator about to be pushed first
// combines those of its rank or above, for left to right within a rank.
void combineDownTo(Evaluation& r, int least) {
  while (!r.codes.empty() && r.codes.back() != OpeningBracket && rank(r.codes.back()) >= least) {
    combineTop(r);
  }
}

// How the card's numbers are used: each number counts in the class of the
// first of the card's numbers equal to it, which holds the card's count of
// that value.
struct Uses {
  double number[4];
  int have[4];
  std::size_t used[4];
};

Uses usesOf(const Card& card) {
  Uses u{{card.first, card.second, card.third, card.fourth}, {}, {}};
  for (int i = 0; i < 4; ++i) {
    // A NaN equals nothing, not even itself: it stays in a class of its own
    // that no typed number enters.
    int first = i;
    for (int j = 0; j < i; ++j) {
      if (u.number[j] == u.number[i]) {
        first = j;
        break;
      }
    }
    ++u.have[first];
  }
  return u;
}

void keepTyped(AnswerVerdict& verdict, const char* begin, const char* end, bool minus) {
  const std::size_t length = static_cast<std::size_t>(end - begin) + (minus ? 1 : 0);
  if (length > AnswerNumberCapacity) {
    verdict.typedLength = 0;
    return;
  }
  char* out = verdict.typed;
  if (minus) {
    *out++ = '-';
  }
  std::memcpy(out, begin, static_cast<std::size_t>(end - begin));
  verdict.typedLength = length;
}

StopAt stopAt(const TextSource& source, char& character) {
  if (source.next == source.end) {
    return StopAt::End;
  }
  const int c = static_cast<unsigned char>(*source.next);
  if (c > ' ' && c < 0x7F) {
    character = static_cast<char>(c);
    return StopAt::Printable;
  }
  if (isWhiteSpace(c)) {
    return StopAt::WhiteSpace;
  }
  if (startsWith(source, TimesSign)) {
    return StopAt::Times;
  }
  if (startsWith(source, DivisionSign)) {
    return StopAt::DividedBy;
  }
  if (startsWith(source, MinusSign)) {
    return StopAt::Minus;
  }
  return StopAt::Other;
}

}  // namespace

AnswerVerdict judgeAnswer(const char* text, std::size_t length, const Card& card, double margin) {
  AnswerVerdict verdict{};
  verdict.fault = AnswerFault::None;
  TextSource source{text, text + length, nullptr, nullptr};
  Evaluation r;
  Uses uses = usesOf(card);
  // The first number off the card and the first one too many, as verdicts
  // of their own: a number off the card is reported before one too many
  // even where it comes later in the text.
  AnswerVerdict notOnCard{};
  AnswerVerdict tooOften{};
  bool anyNotOnCard = false;
  bool anyTooOften = false;
  const auto stopHere = [&](AnswerFault fault, const char* at) {
    verdict.fault = fault;
    verdict.position = characterPosition(text, at);
    verdict.stop = stopAt(source, verdict.character);
    return verdict;
  };
  bool wantValue = true;
  for (;;) {
    int c = skipWhiteSpace(source);
    if (wantValue) {
      if (c == '(') {
        r.codes.push_back(OpeningBracket);
        advance(source);
        continue;
      }
      const char* const start = source.next;
      // − before digits is a sign: the number is read without it and
      // negated, which rounds as reading it with - does.
      bool minus = false;
      if (startsWith(source, MinusSign)) {
        source.next += 3;
        c = peek(source);
        if (!isDigit(c) && c != '.') {
          return stopHere(AnswerFault::NotExpression, source.next);
        }
        minus = true;
      } else if (c == EndOfText && r.values.empty() && r.codes.empty()) {
        verdict.fault = AnswerFault::Blank;
        return verdict;
      } else if (!isDigit(c) && c != '.' && c != '+' && c != '-') {
        return stopHere(AnswerFault::NotExpression, source.next);
      }
      const char* const digits = source.next;
      double number = 0.0;
      switch (readNumber(source, number)) {
        case ReadResult::Read:
          break;
        case ReadResult::TooLarge:
          verdict.fault = AnswerFault::NumberTooLarge;
          verdict.position = characterPosition(text, start);
          return verdict;
        case ReadResult::NotNumber:
        case ReadResult::Ended:
          return stopHere(AnswerFault::NotExpression, source.next);
      }
      if (minus) {
        number = -number;
      }
      r.values.push_back(number);
      int i = 0;
      while (i < 4 && !(uses.number[i] == number)) {
        ++i;
      }
      if (i == 4) {
        if (!anyNotOnCard) {
          anyNotOnCard = true;
          notOnCard.fault = AnswerFault::NotOnCard;
          notOnCard.position = characterPosition(text, start);
          keepTyped(notOnCard, digits, source.next, minus);
        }
      } else if (++uses.used[i] > static_cast<std::size_t>(uses.have[i]) && !anyTooOften) {
        anyTooOften = true;
        tooOften.fault = AnswerFault::UsedTooOften;
        tooOften.position = characterPosition(text, start);
        keepTyped(tooOften, digits, source.next, minus);
      }
      wantValue = false;
      continue;
    }
    int code = 0;
    const std::size_t taken = operatorAt(source, code);
    if (taken != 0) {
      combineDownTo(r, rank(code));
      r.codes.push_back(code);
      source.next += taken;
      wantValue = true;
      continue;
    }
    if (c == ')') {
      combineDownTo(r, 0);
      if (r.codes.empty()) {
        return stopHere(AnswerFault::NotExpression, source.next);
      }
      r.codes.pop_back();
      advance(source);
      continue;
    }
    if (c != EndOfText) {
      return stopHere(AnswerFault::NotExpression, source.next);
    }
    combineDownTo(r, 0);
    if (!r.codes.empty()) {
      return stopHere(AnswerFault::NotExpression, source.next);
    }
    break;
  }
  if (anyNotOnCard) {
    return notOnCard;
  }
  if (anyTooOften) {
    return tooOften;
  }
  for (int i = 0; i < 4; ++i) {
    if (static_cast<std::size_t>(uses.have[i]) > uses.used[i]) {
      verdict.fault = AnswerFault::LeftOut;
      verdict.cardNumber = uses.number[i];
      return verdict;
    }
  }
  verdict.value = r.values.back();
  if (!hitsTarget(verdict.value, margin)) {
    verdict.fault = r.dividedByZero ? AnswerFault::DividesByZero : AnswerFault::Misses;
    verdict.left = r.zeroDividend;
  }
  return verdict;
}

namespace {

char* put(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

char* putCount(char* out, std::size_t count) {
  return std::to_chars(out, out + 24, count).ptr;
}

// A value that misses, with the least number of significant digits, six or
// more, that shows it is not 24: 23.99999999999999 rather than 24. A value
// of 24 itself misses only under a margin that lets nothing count, and is
// written 24. 17 digits tell any double from another.
char* putMissedValue(char* out, double value) {
  if (std::isnan(value)) {
    return put(out, "no number");
  }
  if (std::isinf(value)) {
    return put(out, value > 0 ? "infinity" : "minus infinity");
  }
  if (value == 0.0) {
    return put(out, "0");
  }
  char digits[32];
  for (int precision = 6; precision <= 17; ++precision) {
    std::snprintf(digits, sizeof digits, "%.*g", precision, value);
    if (std::strcmp(digits, "24") != 0) {
      break;
    }
  }
  return put(out, digits);
}

char* putStop(char* out, const AnswerVerdict& verdict) {
  switch (verdict.stop) {
    case StopAt::End:
      return put(out, "the end");
    case StopAt::Printable:
      if (verdict.character == '"') {
        return put(out, "a quotation mark");
      }
      out = put(out, "\"");
      *out++ = verdict.character;
      return put(out, "\"");
    case StopAt::WhiteSpace:
      return put(out, "white space");
    case StopAt::Times:
      return put(out, "\"\xC3\x97\"");
    case StopAt::DividedBy:
      return put(out, "\"\xC3\xB7\"");
    case StopAt::Minus:
      return put(out, "\"\xE2\x88\x92\"");
    case StopAt::Other:
      break;
  }
  return put(out, "a character that does not fit there");
}

// The typed number, or where it stands when it is too long to repeat.
char* putTyped(char* out, const AnswerVerdict& verdict) {
  if (verdict.typedLength == 0) {
    return putCount(put(out, "The number at character "), verdict.position);
  }
  std::memcpy(out, verdict.typed, verdict.typedLength);
  return out + verdict.typedLength;
}

}  // namespace

std::size_t writeAnswerSentence(char* buffer, const AnswerVerdict& verdict) {
  char* p = buffer;
  switch (verdict.fault) {
    case AnswerFault::None: {
      // A value within a wide margin may be far from 24 (25 under the
      // margin 1.5): it is said as a solution line writes it, where that is
      // not 24.
      const NumberText value = numberText(verdict.value);
      if (value.length == 2 && std::memcmp(value.text, "24", 2) == 0) {
        p = put(p, "Right: it makes 24.");
      } else {
        p = put(writeNumber(put(p, "Right: it makes "), verdict.value),
                ", within the margin of 24.");
      }
      break;
    }
    case AnswerFault::Blank:
      p = put(p, "Type an expression of the card's four numbers.");
      break;
    case AnswerFault::NotExpression:
      p = putCount(put(p, "Not an expression: the reading stops at character "), verdict.position);
      p = put(putStop(put(p, ", "), verdict), ".");
      break;
    case AnswerFault::NumberTooLarge:
      p = putCount(put(p, "The number at character "), verdict.position);
      p = put(p, " is too large for a double.");
      break;
    case AnswerFault::NotOnCard:
      p = put(putTyped(p, verdict), " is not on the card.");
      break;
    case AnswerFault::UsedTooOften:
      p = put(putTyped(p, verdict), " is used more times than the card has it.");
      break;
    case AnswerFault::LeftOut:
      p = put(writeNumber(put(p, "The card's "), verdict.cardNumber), " is left out.");
      break;
    case AnswerFault::DividesByZero:
      if (std::isfinite(verdict.left)) {
        p = put(writeNumber(put(p, "It divides "), verdict.left), " by zero.");
      } else {
        p = put(p, "It divides by zero.");
      }
      break;
    case AnswerFault::Misses:
      if (verdict.value == Target) {
        p = put(p, "It makes 24, but no value counts within this margin.");
        break;
      }
      p = put(putMissedValue(put(p, "It makes "), verdict.value), ", not 24 within the margin.");
      break;
  }
  *p = '\0';
  return static_cast<std::size_t>(p - buffer);
}

}  // namespace card24
