// Arbitrary bytes judged as a player's answer. The first four bytes pick
// the card's numbers and the fifth the margin, from small tables; the rest
// is the typed text. Beside the judge, the fuzzer reads the text again by
// recursive descent of its own, doing each step as one IEEE operation as
// it goes, and the verdict must be the one that reading gives, part by
// part: a margin that lets nothing count; why the reading stops, the place
// it marks and the text kept from there; the numbers off the card, one too
// many or left out; the value bit for bit, the target test on it and the
// first division by zero. The sentence must fit its room, name what the
// reading names (the typed number with its sign, the operator or the
// character where the reading stops, the card's number left out, the
// value) and hold no byte of the text but those. A comparison that fails
// is named on stderr before the run stops.
#include "play/answer.h"
#include "reading/number_reader.h"
#include "reading/text_source.h"
#include "solver/solution_line.h"
#include "solver/target.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using card24::AnswerFault;

// A number as a solution line writes it.
std::string lineNumber(double x) {
  const card24::NumberText text = card24::numberText(x);
  return std::string(text.text, static_cast<std::size_t>(text.length));
}
using card24::SyntaxFault;

// A deep bracketing costs the reading here a few frames per bracket.
constexpr std::size_t LongestText = 4096;

const double CardNumbers[] = {1,  2,  3,  4, 5,    6,  7,   8,  9,     10,
                              11, 12, 13, 0, -0.0, -4, 0.5, 24, 1e308, 2.5};
const double Margins[] = {0.001, 0, 1.2e-14, 2e-14, 0.5, 3, -1, 1e-300};

const char Times[] = "\xC3\x97";
const char Divided[] = "\xC3\xB7";
const char Minus[] = "\xE2\x88\x92";
const char OpeningQuote[] = "\xE2\x80\x9C";
const char ClosingQuote[] = "\xE2\x80\x9D";
// How the sentence of a value that misses starts.
const char MissOpening[] = "It makes ";

void expect(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "answer fuzzer: %s\n", what);
    std::abort();
  }
}

struct Number {
  const char* from;
  const char* to;
  double value;
};

// What a value wanted comes after: an operator, an opening bracket or,
// where both are null, the start.
struct Before {
  const char* operatorFrom;
  const char* operatorTo;
  const char* bracket;
};

struct Recount {
  const char* p;
  const char* end;
  SyntaxFault fault = SyntaxFault::None;
  const char* from = nullptr;  // the place the fault blames
  const char* to = nullptr;
  std::vector<Number> numbers;
  bool dividedByZero = false;
  double dividend = 0.0;
};

bool looksAt(const Recount& r, const char* at, const char* bytes) {
  const std::size_t n = std::strlen(bytes);
  return static_cast<std::size_t>(r.end - at) >= n && std::memcmp(at, bytes, n) == 0;
}

bool whiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

const char* pastBlanks(const Recount& r, const char* at) {
  while (at != r.end && whiteSpace(*at)) {
    ++at;
  }
  return at;
}

bool digitOrPoint(const Recount& r, const char* at) {
  return at != r.end && ((*at >= '0' && *at <= '9') || *at == '.');
}

// The bytes of the operator at at, or 0; sign says whether it can be a sign.
std::size_t operatorBytes(const Recount& r, const char* at, bool& sign) {
  sign = false;
  if (at == r.end) {
    return 0;
  }
  if (*at == '+' || *at == '-' || looksAt(r, at, Minus)) {
    sign = true;
    return *at == '+' || *at == '-' ? 1 : 3;
  }
  if (*at == '*' || *at == '/' || *at == 'x' || *at == 'X') {
    return 1;
  }
  return looksAt(r, at, Times) || looksAt(r, at, Divided) ? 2 : 0;
}

const char* pastCharacter(const Recount& r, const char* at) {
  ++at;
  while (at != r.end && (static_cast<unsigned char>(*at) >> 6) == 2) {
    ++at;
  }
  return at;
}

double halt(Recount& r, SyntaxFault fault, const char* from, const char* to) {
  r.fault = fault;
  r.from = from;
  r.to = to;
  return 0.0;
}

bool stopped(const Recount& r) {
  return r.fault != SyntaxFault::None;
}

double step(Recount& r, double left, char op, double right) {
  switch (op) {
    case '+':
      return left + right;
    case '-':
      return left - right;
    case '*':
      return left * right;
    default:
      if (right == 0.0 && !r.dividedByZero) {
        r.dividedByZero = true;
        r.dividend = left;
      }
      return left / right;
  }
}

double typedNumber(Recount& r) {
  const char* const start = r.p;
  const bool negate = looksAt(r, r.p, Minus);
  card24::TextSource source{r.p + (negate ? 3 : 0), r.end, nullptr, nullptr};
  double value = 0.0;
  const card24::ReadResult result = card24::readNumber(source, value);
  r.p = source.next;
  if (result == card24::ReadResult::TooLarge) {
    return halt(r, SyntaxFault::NumberTooLarge, start, r.p);
  }
  if (result != card24::ReadResult::Read) {
    return halt(r, SyntaxFault::BrokenNumber, start, r.p);
  }
  value = negate ? -value : value;
  r.numbers.push_back(Number{start, r.p, value});
  return value;
}

// What stands after a value that the reading cannot take; bracket is the
// opening bracket the value stands in, or null.
void afterValue(Recount& r, const char* bracket) {
  if (r.p == r.end) {
    halt(r, SyntaxFault::BracketLeftOpen, bracket, bracket + 1);
  } else if (*r.p == ')') {
    halt(r, SyntaxFault::BracketNeverOpened, r.p, r.p + 1);
  } else if (*r.p == '(') {
    halt(r, SyntaxFault::BracketAfterValue, r.p, r.p + 1);
  } else if (digitOrPoint(r, r.p)) {
    halt(r, SyntaxFault::NumberAfterValue, r.p, r.p + 1);
  } else {
    halt(r, SyntaxFault::StrayCharacter, r.p, pastCharacter(r, r.p));
  }
}

// No value where one is wanted: what stands there instead.
double noValue(Recount& r, const Before& before) {
  bool sign = false;
  const std::size_t n = operatorBytes(r, r.p, sign);
  if (n != 0) {
    const char* const next = pastBlanks(r, r.p + n);
    if (sign && (next == r.end || *next == ')')) {
      return halt(r, SyntaxFault::OperatorLast, r.p, r.p + n);
    }
    if (sign && (digitOrPoint(r, next) || *next == '(')) {
      return halt(r, SyntaxFault::SignApart, r.p, r.p + n);
    }
    return halt(r, before.operatorFrom ? SyntaxFault::OperatorsInRow : SyntaxFault::OperatorFirst,
                r.p, r.p + n);
  }
  if (r.p == r.end || *r.p == ')') {
    if (before.operatorFrom != nullptr) {
      return halt(r, SyntaxFault::OperatorLast, before.operatorFrom, before.operatorTo);
    }
    if (before.bracket != nullptr) {
      return r.p == r.end
                 ? halt(r, SyntaxFault::BracketLeftOpen, before.bracket, before.bracket + 1)
                 : halt(r, SyntaxFault::EmptyBrackets, before.bracket, r.p + 1);
    }
    return r.p == r.end ? halt(r, SyntaxFault::Blank, r.p, r.p)
                        : halt(r, SyntaxFault::BracketNeverOpened, r.p, r.p + 1);
  }
  return halt(r, SyntaxFault::StrayCharacter, r.p, pastCharacter(r, r.p));
}

double sum(Recount& r, const Before& before);

double factor(Recount& r, const Before& before) {
  r.p = pastBlanks(r, r.p);
  if (r.p != r.end && *r.p == '(') {
    const char* const bracket = r.p++;
    const double inner = sum(r, Before{nullptr, nullptr, bracket});
    if (stopped(r)) {
      return 0.0;
    }
    r.p = pastBlanks(r, r.p);
    if (r.p == r.end || *r.p != ')') {
      afterValue(r, bracket);
      return 0.0;
    }
    ++r.p;
    return inner;
  }
  bool sign = false;
  const std::size_t n = operatorBytes(r, r.p, sign);
  if (digitOrPoint(r, r.p) || (sign && digitOrPoint(r, r.p + n))) {
    return typedNumber(r);
  }
  return noValue(r, before);
}

double product(Recount& r, const Before& before) {
  double value = factor(r, before);
  while (!stopped(r)) {
    r.p = pastBlanks(r, r.p);
    const char* const at = r.p;
    char op = 0;
    if (r.p != r.end && (*r.p == '*' || *r.p == 'x' || *r.p == 'X' || *r.p == '/')) {
      op = *r.p == '/' ? '/' : '*';
      ++r.p;
    } else if (looksAt(r, r.p, Times) || looksAt(r, r.p, Divided)) {
      op = looksAt(r, r.p, Times) ? '*' : '/';
      r.p += 2;
    } else {
      break;
    }
    const double right = factor(r, Before{at, r.p, nullptr});
    value = step(r, value, op, right);
  }
  return value;
}

double sum(Recount& r, const Before& before) {
  double value = product(r, before);
  while (!stopped(r)) {
    r.p = pastBlanks(r, r.p);
    const char* const at = r.p;
    char op = 0;
    if (r.p != r.end && (*r.p == '+' || *r.p == '-')) {
      op = *r.p;
      ++r.p;
    } else if (looksAt(r, r.p, Minus)) {
      op = '-';
      r.p += 3;
    } else {
      break;
    }
    const double right = product(r, Before{at, r.p, nullptr});
    value = step(r, value, op, right);
  }
  return value;
}

// Characters up to at, counted from 0: the bytes that are not UTF-8
// continuation bytes.
std::size_t characterAt(const char* text, const char* at) {
  std::size_t n = 0;
  for (const char* p = text; p < at; ++p) {
    n += (static_cast<unsigned char>(*p) >> 6) != 2 ? 1 : 0;
  }
  return n;
}

bool sameBits(double x, double y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// The part of the text a verdict may keep: printable ASCII and the three
// signs, at most AnswerTypedCapacity bytes.
std::string keptText(const char* from, const char* to) {
  const std::string text(from, to);
  if (text.size() > card24::AnswerTypedCapacity) {
    return "";
  }
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c > ' ' && c < 0x7F) {
      ++i;
    } else if (text.compare(i, 2, Times) == 0 || text.compare(i, 2, Divided) == 0) {
      i += 2;
    } else if (text.compare(i, 3, Minus) == 0) {
      i += 3;
    } else {
      return "";
    }
  }
  return text;
}

// What the verdict should say: the fault, the card's number or the value
// where it says one, and what the sentence must name and how.
struct Expected {
  AnswerFault fault = AnswerFault::None;
  SyntaxFault syntax = SyntaxFault::None;
  bool marked = false;
  std::size_t markFrom = 0;
  std::size_t markTo = 0;
  std::string typed;
  double number = 0.0;  // LeftOut: the card's; DividesByZero: the left operand
  double value = 0.0;
  std::string quoted;   // the text between the sentence's quotation marks
  std::string opening;  // the text the sentence starts with
  std::string holds;    // text the sentence holds
};

void expectPlace(Expected& e, const char* text, const char* from, const char* to) {
  e.marked = true;
  e.markFrom = characterAt(text, from);
  e.markTo = characterAt(text, to);
  e.typed = keptText(from, to);
}

// A typed number that the sentence starts with, or says is long.
void expectTypedNumber(Expected& e) {
  e.opening = e.typed.empty() ? "A long number " : e.typed + " ";
}

void expectSyntax(Expected& e, const Recount& r, const char* text) {
  e.fault = AnswerFault::NotExpression;
  e.syntax = r.fault;
  if (r.fault == SyntaxFault::Blank) {
    return;
  }
  expectPlace(e, text, r.from, r.to);
  switch (r.fault) {
    case SyntaxFault::OperatorFirst:
    case SyntaxFault::OperatorsInRow:
    case SyntaxFault::OperatorLast:
    case SyntaxFault::SignApart:
      e.quoted = e.typed;
      break;
    case SyntaxFault::BracketAfterValue:
      e.quoted = "(";
      break;
    case SyntaxFault::BrokenNumber:
      e.quoted = e.typed;
      break;
    case SyntaxFault::NumberTooLarge:
      expectTypedNumber(e);
      break;
    case SyntaxFault::StrayCharacter:
      if (e.typed == "\"") {
        e.holds = "quotation mark";
      } else {
        e.quoted = e.typed;
      }
      break;
    default:
      break;
  }
}

// The numbers as the reading here sees them against the card: whether one
// is at fault, and then the verdict expected of it.
bool expectNumbers(Expected& e, const Recount& r, const double (&card)[4], const char* text) {
  std::vector<double> left(card, card + 4);
  const Number* tooMany = nullptr;
  for (const Number& n : r.numbers) {
    std::size_t j = 0;
    while (j < left.size() && !(left[j] == n.value)) {
      ++j;
    }
    if (j < left.size()) {
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
      continue;
    }
    const bool onCard =
        card[0] == n.value || card[1] == n.value || card[2] == n.value || card[3] == n.value;
    if (!onCard) {
      e.fault = AnswerFault::NotOnCard;
      expectPlace(e, text, n.from, n.to);
      expectTypedNumber(e);
      return true;
    }
    tooMany = tooMany == nullptr ? &n : tooMany;
  }
  if (tooMany != nullptr) {
    e.fault = AnswerFault::UsedTooOften;
    expectPlace(e, text, tooMany->from, tooMany->to);
    expectTypedNumber(e);
    return true;
  }
  // The first of the card's numbers, in the card's order, of a value
  // typed fewer times than the card has it.
  for (double number : card) {
    bool fewer = false;
    for (double unused : left) {
      fewer = fewer || unused == number;
    }
    if (fewer) {
      e.fault = AnswerFault::LeftOut;
      e.number = number;
      e.holds = "The card's " + lineNumber(number) + " is left out.";
      return true;
    }
  }
  return false;
}

void expectValue(Expected& e, const Recount& r, double value, double margin) {
  e.value = value;
  const std::string text = lineNumber(value);
  if (card24::hitsTarget(value, margin)) {
    e.fault = AnswerFault::None;
    e.holds = text == "24" ? "Right: it makes 24." : "Right: it makes " + text + ",";
  } else if (r.dividedByZero) {
    e.fault = AnswerFault::DividesByZero;
    e.number = r.dividend;
    e.holds = std::isfinite(r.dividend) ? "It divides " + lineNumber(r.dividend) + " by zero."
                                        : "It divides by zero.";
  } else {
    e.fault = AnswerFault::Misses;
    e.opening = MissOpening;
  }
}

Expected expectedVerdict(const char* text, std::size_t length, const double (&card)[4],
                         double margin) {
  Expected e;
  // Nothing counts where even an exact 24 does not.
  if (!card24::hitsTarget(24.0, margin)) {
    e.fault = AnswerFault::NothingCounts;
    e.holds = margin > 0 ? "A margin this small" : "A margin of 0 or less";
    return e;
  }
  Recount r;
  r.p = text;
  r.end = text + length;
  const double value = sum(r, Before{nullptr, nullptr, nullptr});
  if (!stopped(r)) {
    r.p = pastBlanks(r, r.p);
    if (r.p != r.end) {
      afterValue(r, nullptr);
    }
  }
  if (stopped(r)) {
    expectSyntax(e, r, text);
  } else if (!expectNumbers(e, r, card, text)) {
    expectValue(e, r, value, margin);
  }
  return e;
}

void checkVerdict(const card24::AnswerVerdict& verdict, const Expected& e) {
  expect(verdict.fault == e.fault, "the fault");
  expect(e.fault != AnswerFault::NotExpression || verdict.syntax == e.syntax,
         "why the reading stops");
  std::size_t from = 0;
  std::size_t to = 0;
  expect(card24::answerMark(verdict, from, to) == e.marked, "whether the verdict marks a place");
  expect(!e.marked || (from == e.markFrom && to == e.markTo), "the place marked");
  expect(!e.marked || std::string(verdict.typed, verdict.typedLength) == e.typed,
         "the text kept from the place marked");
  expect(e.fault != AnswerFault::LeftOut || sameBits(verdict.cardNumber, e.number),
         "the card's number left out");
  expect(e.fault != AnswerFault::DividesByZero || sameBits(verdict.left, e.number),
         "the left operand of the first division by zero");
  const bool valued = e.fault == AnswerFault::None || e.fault == AnswerFault::DividesByZero ||
                      e.fault == AnswerFault::Misses;
  expect(!valued || sameBits(verdict.value, e.value), "the value, bit for bit");
}

// The text between the sentence's first quotation marks, or "" where it
// has none.
std::string quotedPart(const std::string& sentence) {
  const std::size_t open = sentence.find(OpeningQuote);
  if (open == std::string::npos) {
    return "";
  }
  const std::size_t from = open + std::strlen(OpeningQuote);
  const std::size_t close = sentence.find(ClosingQuote, from);
  expect(close != std::string::npos, "a quotation closed in the sentence");
  expect(sentence.find(OpeningQuote, close) == std::string::npos, "one quotation at most");
  return sentence.substr(from, close - from);
}

// The value a sentence says a miss makes, read back: the same sign and the
// same value to its six significant digits.
void checkMissedValue(const std::string& sentence, double value) {
  const std::size_t from = std::strlen(MissOpening);
  const std::string said = sentence.substr(from, sentence.find(", not 24") - from);
  if (std::isnan(value) || std::isinf(value)) {
    expect(said == (std::isnan(value) ? "no number"
                    : value > 0       ? "infinity"
                                      : "minus infinity"),
           "a value that is no number or infinite, in words");
    return;
  }
  if (value == 0.0) {
    expect(said == "0", "a value of zero, either sign, as 0");
    return;
  }
  const double read = std::strtod(said.c_str(), nullptr);
  expect(said != "24" && std::signbit(read) == std::signbit(value) &&
             std::fabs(read - value) <= std::fabs(value) * 1e-5,
         "the value that misses");
}

void checkSentence(const card24::AnswerVerdict& verdict, const Expected& e) {
  char buffer[card24::AnswerSentenceCapacity + 1];
  std::memset(buffer, 1, sizeof buffer);
  const std::size_t length = card24::writeAnswerSentence(buffer, verdict);
  expect(length < card24::AnswerSentenceCapacity && buffer[length] == '\0' &&
             buffer[card24::AnswerSentenceCapacity] == 1,
         "the sentence fits its room, NUL-terminated");
  const std::string sentence(buffer, length);
  expect(quotedPart(sentence) == e.quoted, "the text the sentence quotes");
  expect(sentence.compare(0, e.opening.size(), e.opening) == 0, "how the sentence starts");
  expect(sentence.find(e.holds) != std::string::npos, "what the sentence holds");
  if (e.fault == AnswerFault::Misses) {
    checkMissedValue(sentence, e.value);
  }
  // Beyond printable ASCII, the quotation marks and the typed text alone.
  std::string rest = sentence;
  for (const std::string& allowed :
       {std::string(OpeningQuote), std::string(ClosingQuote), e.typed}) {
    std::size_t at = allowed.empty() ? std::string::npos : rest.find(allowed);
    while (at != std::string::npos) {
      rest.erase(at, allowed.size());
      at = rest.find(allowed);
    }
  }
  for (char c : rest) {
    expect(c >= ' ' && c < 0x7F, "no byte of the text in the sentence but the typed text kept");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5 || size - 5 > LongestText) {
    return 0;
  }
  constexpr std::size_t NumberChoices = sizeof CardNumbers / sizeof CardNumbers[0];
  const double card[4] = {
      CardNumbers[data[0] % NumberChoices], CardNumbers[data[1] % NumberChoices],
      CardNumbers[data[2] % NumberChoices], CardNumbers[data[3] % NumberChoices]};
  const double margin = Margins[data[4] % (sizeof Margins / sizeof Margins[0])];
  const std::vector<char> text(data + 5, data + size);
  const card24::AnswerVerdict verdict =
      card24::judgeAnswer(text.data(), text.size(), {card[0], card[1], card[2], card[3]}, margin);
  const Expected expected = expectedVerdict(text.data(), text.size(), card, margin);
  checkVerdict(verdict, expected);
  checkSentence(verdict, expected);
  return 0;
}
