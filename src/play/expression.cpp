#include "play/expression.h"

#include "reading/number_reader.h"
#include "reading/text_source.h"
#include "solver/operators.h"

#include <cstring>

namespace card24 {
namespace {

constexpr std::size_t MinusSignLength = sizeof MinusSign - 1;

// Marks an opening bracket on the stack of operators.
constexpr int OpeningBracket = -1;

// What the reading took last, which decides what may come next.
enum class Taken { Nothing, Opening, Operator, Value };

// A shunting yard: the operands and operators not yet combined, where the
// open brackets and the last operator stand, and what has been read.
struct Yard {
  const char* text;
  TextSource source;
  std::vector<double> values;
  std::vector<int> codes;  // operator codes and OpeningBracket
  std::vector<std::size_t> openings;
  std::size_t operatorFrom;
  std::size_t operatorTo;
  Taken last;
  ParsedExpression parsed;
};

std::size_t offsetOf(const Yard& y) {
  return static_cast<std::size_t>(y.source.next - y.text);
}

bool startsWith(const TextSource& source, const char* bytes) {
  const std::size_t length = std::strlen(bytes);
  return static_cast<std::size_t>(source.end - source.next) >= length &&
         std::memcmp(source.next, bytes, length) == 0;
}

// The digits or the point that a number starts with after any sign; c is
// a character of peek(), EndOfText included.
bool startsNumber(int c) {
  return c != EndOfText && (isDigit(c) || c == '.');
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
    return MinusSignLength;
  }
  return 0;
}

bool isSign(int code) {
  return code == Add || code == Subtract;
}

int rank(int code) {
  return code == Multiply || code == Divide ? 2 : 1;
}

// The end of the character at offset at: its first byte and the
// continuation bytes after it.
std::size_t characterEnd(const Yard& y, std::size_t at) {
  const std::size_t length = static_cast<std::size_t>(y.source.end - y.text);
  std::size_t end = at + 1;
  while (end < length && (static_cast<unsigned char>(y.text[end]) & 0xC0) == 0x80) {
    ++end;
  }
  return end;
}

// Ends the reading at a fault that blames from to to. It returns false, as
// each function that takes a part of the text does where the reading goes
// no further.
bool blame(Yard& y, SyntaxFault fault, std::size_t from, std::size_t to) {
  y.parsed.fault = fault;
  y.parsed.from = from;
  y.parsed.to = to;
  return false;
}

void combineTop(Yard& y) {
  const int code = y.codes.back();
  y.codes.pop_back();
  const double right = y.values.back();
  y.values.pop_back();
  const double left = y.values.back();
  y.values.back() = applyOperator(left, code, right);
  y.parsed.steps.push_back(Step{code, left, right, y.values.back()});
}

// Combines the operators on top of the stack down to the first bracket or
// the first of a rank below least: an operator about to be pushed first
// combines those of its rank or above, for left to right within a rank.
void combineDownTo(Yard& y, int least) {
  while (!y.codes.empty() && y.codes.back() != OpeningBracket && rank(y.codes.back()) >= least) {
    combineTop(y);
  }
}

// A number, after a − sign where minus: − is not a sign that readNumber()
// knows, so the number is read without it and negated, which rounds as
// reading it with - does.
bool takeNumber(Yard& y, bool minus) {
  const std::size_t from = offsetOf(y);
  if (minus) {
    y.source.next += MinusSignLength;
  }
  double number = 0.0;
  const ReadResult result = readNumber(y.source, number);
  const std::size_t to = offsetOf(y);
  if (result == ReadResult::TooLarge) {
    return blame(y, SyntaxFault::NumberTooLarge, from, to);
  }
  if (result != ReadResult::Read) {
    return blame(y, SyntaxFault::BrokenNumber, from, to);
  }
  if (minus) {
    number = -number;
  }
  y.values.push_back(number);
  y.parsed.numbers.push_back(TypedNumber{from, to, number});
  y.last = Taken::Value;
  return true;
}

// An operator of taken bytes where a value is wanted. A sign that stands
// apart from its number is said to be one rather than an operator out of
// place; one with no value after it at all, to be an operator at the end.
bool misplacedOperator(Yard& y, std::size_t taken, bool sign) {
  const std::size_t at = offsetOf(y);
  SyntaxFault fault =
      y.last == Taken::Operator ? SyntaxFault::OperatorsInRow : SyntaxFault::OperatorFirst;
  if (sign) {
    TextSource after{y.source.next + taken, y.source.end, nullptr, nullptr};
    const int c = skipWhiteSpace(after);
    if (c == EndOfText || c == ')') {
      fault = SyntaxFault::OperatorLast;
    } else if (startsNumber(c) || c == '(') {
      fault = SyntaxFault::SignApart;
    }
  }
  return blame(y, fault, at, at + taken);
}

// The character n bytes on from the one at hand, or EndOfText.
int characterAfter(const TextSource& source, std::size_t n) {
  return static_cast<std::size_t>(source.end - source.next) > n
             ? static_cast<unsigned char>(source.next[n])
             : EndOfText;
}

// The end, or a closing bracket, where a value is wanted.
bool missingValue(Yard& y, int c) {
  const std::size_t at = offsetOf(y);
  switch (y.last) {
    case Taken::Operator:
      return blame(y, SyntaxFault::OperatorLast, y.operatorFrom, y.operatorTo);
    case Taken::Opening:
      return c == ')'
                 ? blame(y, SyntaxFault::EmptyBrackets, y.openings.back(), at + 1)
                 : blame(y, SyntaxFault::BracketLeftOpen, y.openings.back(), y.openings.back() + 1);
    case Taken::Nothing:
    case Taken::Value:
      break;
  }
  return c == ')' ? blame(y, SyntaxFault::BracketNeverOpened, at, at + 1)
                  : blame(y, SyntaxFault::Blank, 0, 0);
}

// Where nothing but a value may come: the start, after an opening bracket
// and after an operator.
bool takeValue(Yard& y, int c) {
  const std::size_t at = offsetOf(y);
  if (c == '(') {
    y.codes.push_back(OpeningBracket);
    y.openings.push_back(at);
    y.last = Taken::Opening;
    advance(y.source);
    return true;
  }
  int code = 0;
  const std::size_t taken = operatorAt(y.source, code);
  const bool sign = taken != 0 && isSign(code);
  if (startsNumber(c) || (sign && startsNumber(characterAfter(y.source, taken)))) {
    return takeNumber(y, sign && taken == MinusSignLength);
  }
  if (taken != 0) {
    return misplacedOperator(y, taken, sign);
  }
  if (c == ')' || c == EndOfText) {
    return missingValue(y, c);
  }
  return blame(y, SyntaxFault::StrayCharacter, at, characterEnd(y, at));
}

// A closing bracket or the end after a value: the bracket closes the
// innermost one open, the end all of them, which none may be.
bool closeAfterValue(Yard& y, int c) {
  const std::size_t at = offsetOf(y);
  combineDownTo(y, 0);
  if (c == ')') {
    if (y.codes.empty()) {
      return blame(y, SyntaxFault::BracketNeverOpened, at, at + 1);
    }
    y.codes.pop_back();
    y.openings.pop_back();
    advance(y.source);
    return true;
  }
  if (!y.codes.empty()) {
    return blame(y, SyntaxFault::BracketLeftOpen, y.openings.back(), y.openings.back() + 1);
  }
  y.parsed.value = y.values.back();
  return false;
}

// Where a value has just been read.
bool takeAfterValue(Yard& y, int c) {
  const std::size_t at = offsetOf(y);
  int code = 0;
  const std::size_t taken = operatorAt(y.source, code);
  if (taken != 0) {
    combineDownTo(y, rank(code));
    y.codes.push_back(code);
    y.operatorFrom = at;
    y.operatorTo = at + taken;
    y.last = Taken::Operator;
    y.source.next += taken;
    return true;
  }
  if (c == ')' || c == EndOfText) {
    return closeAfterValue(y, c);
  }
  if (c == '(') {
    return blame(y, SyntaxFault::BracketAfterValue, at, at + 1);
  }
  if (startsNumber(c)) {
    return blame(y, SyntaxFault::NumberAfterValue, at, at + 1);
  }
  return blame(y, SyntaxFault::StrayCharacter, at, characterEnd(y, at));
}

}  // namespace

ParsedExpression parseExpression(const char* text, std::size_t length) {
  Yard y{};
  y.text = text;
  y.source = TextSource{text, text + length, nullptr, nullptr};
  y.last = Taken::Nothing;
  bool goesOn = true;
  while (goesOn) {
    const int c = skipWhiteSpace(y.source);
    goesOn = y.last == Taken::Value ? takeAfterValue(y, c) : takeValue(y, c);
  }
  return y.parsed;
}

std::size_t charactersBefore(const char* text, std::size_t offset) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

}  // namespace card24
