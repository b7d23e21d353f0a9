// Arbitrary bytes judged as a player's answer. The first four bytes pick
// the card's numbers and the fifth the margin, from small tables; the rest
// is the typed text. Beside the judge, the fuzzer reads the text again by
// recursive descent of its own, doing each step as one IEEE operation as
// it goes, and the verdict must be the one that reading gives: where the
// reading stops, the numbers off the card, one too many or left out, the
// value bit for bit and the target test on it, the first division by zero.
// So an answer judged right uses each of the card's numbers once, by value,
// and its value passes hitsTarget(). The sentence must fit its room and
// hold no byte of the text but a printable one where the reading stops.
#include "reading/number_reader.h"
#include "reading/text_source.h"
#include "play/answer.h"
#include "solver/target.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A deep bracketing costs the reading here a few frames per bracket.
constexpr std::size_t LongestText = 4096;

const double CardNumbers[] = {1,  2,  3,  4, 5,    6,  7,   8,  9,     10,
                              11, 12, 13, 0, -0.0, -4, 0.5, 24, 1e308, 2.5};
const double Margins[] = {0.001, 0, 1.2e-14, 2e-14, 0.5, 3, -1, 1e-300};

struct Recount {
  const char* text;
  const char* p;
  const char* end;
  bool stopped = false;  // the reading stopped at p
  bool tooLarge = false;
  const char* numberAt = nullptr;  // where the number too large begins
  std::vector<double> numbers;
  std::vector<const char*> numberStarts;
  bool dividedByZero = false;
  double dividend = 0.0;
};

bool looksAt(const Recount& r, const char* bytes) {
  const std::size_t n = std::strlen(bytes);
  return static_cast<std::size_t>(r.end - r.p) >= n && std::memcmp(r.p, bytes, n) == 0;
}

void skipBlanks(Recount& r) {
  while (r.p != r.end && (*r.p == ' ' || (*r.p >= '\t' && *r.p <= '\r'))) {
    ++r.p;
  }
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

double sum(Recount& r);

double factor(Recount& r) {
  skipBlanks(r);
  if (r.p != r.end && *r.p == '(') {
    ++r.p;
    const double inner = sum(r);
    if (r.stopped || r.tooLarge) {
      return 0.0;
    }
    skipBlanks(r);
    if (r.p == r.end || *r.p != ')') {
      r.stopped = true;
      return 0.0;
    }
    ++r.p;
    return inner;
  }
  const char* const start = r.p;
  bool negate = false;
  if (looksAt(r, "\xE2\x88\x92")) {
    r.p += 3;
    if (r.p == r.end || !((*r.p >= '0' && *r.p <= '9') || *r.p == '.')) {
      r.stopped = true;
      return 0.0;
    }
    negate = true;
  } else if (r.p == r.end ||
             !((*r.p >= '0' && *r.p <= '9') || *r.p == '.' || *r.p == '+' || *r.p == '-')) {
    r.stopped = true;
    return 0.0;
  }
  card24::TextSource source{r.p, r.end, nullptr, nullptr};
  double number = 0.0;
  const card24::ReadResult result = card24::readNumber(source, number);
  r.p = source.next;
  if (result == card24::ReadResult::TooLarge) {
    r.tooLarge = true;
    r.numberAt = start;
    return 0.0;
  }
  if (result != card24::ReadResult::Read) {
    r.stopped = true;
    return 0.0;
  }
  if (negate) {
    number = -number;
  }
  r.numbers.push_back(number);
  r.numberStarts.push_back(start);
  return number;
}

double product(Recount& r) {
  double value = factor(r);
  while (!r.stopped && !r.tooLarge) {
    skipBlanks(r);
    char op = 0;
    if (r.p != r.end && (*r.p == '*' || *r.p == 'x' || *r.p == 'X')) {
      op = '*';
      ++r.p;
    } else if (r.p != r.end && *r.p == '/') {
      op = '/';
      ++r.p;
    } else if (looksAt(r, "\xC3\x97")) {
      op = '*';
      r.p += 2;
    } else if (looksAt(r, "\xC3\xB7")) {
      op = '/';
      r.p += 2;
    } else {
      break;
    }
    const double right = factor(r);
    value = step(r, value, op, right);
  }
  return value;
}

double sum(Recount& r) {
  double value = product(r);
  while (!r.stopped && !r.tooLarge) {
    skipBlanks(r);
    char op = 0;
    if (r.p != r.end && (*r.p == '+' || *r.p == '-')) {
      op = *r.p;
      ++r.p;
    } else if (looksAt(r, "\xE2\x88\x92")) {
      op = '-';
      r.p += 3;
    } else {
      break;
    }
    const double right = product(r);
    value = step(r, value, op, right);
  }
  return value;
}

// Characters up to at, counted from 1: the first bytes of UTF-8 sequences,
// and any other byte that is not a continuation byte.
std::size_t characterAt(const char* text, const char* at) {
  std::size_t n = 1;
  for (const char* p = text; p < at; ++p) {
    n += (static_cast<unsigned char>(*p) >> 6) != 2 ? 1 : 0;
  }
  return n;
}

bool sameBits(double x, double y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

void expect(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// What the judge says of the numbers and the value, as the reading here
// sees them.
void checkNumbers(const Recount& r, const card24::Card& card, double margin, double value,
                  const card24::AnswerVerdict& verdict) {
  std::vector<double> left{card.first, card.second, card.third, card.fourth};
  const char* offCard = nullptr;
  const char* tooMany = nullptr;
  for (std::size_t i = 0; i < r.numbers.size(); ++i) {
    bool matched = false;
    for (std::size_t j = 0; j < left.size() && !matched; ++j) {
      if (left[j] == r.numbers[i]) {
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
        matched = true;
      }
    }
    if (matched) {
      continue;
    }
    const bool onCard = card.first == r.numbers[i] || card.second == r.numbers[i] ||
                        card.third == r.numbers[i] || card.fourth == r.numbers[i];
    if (!onCard && offCard == nullptr) {
      offCard = r.numberStarts[i];
    }
    if (onCard && tooMany == nullptr) {
      tooMany = r.numberStarts[i];
    }
  }
  if (offCard != nullptr) {
    expect(verdict.fault == card24::AnswerFault::NotOnCard &&
           verdict.position == characterAt(r.text, offCard));
    return;
  }
  if (tooMany != nullptr) {
    expect(verdict.fault == card24::AnswerFault::UsedTooOften &&
           verdict.position == characterAt(r.text, tooMany));
    return;
  }
  if (!left.empty()) {
    // By value: of a card's 0 and -0, either is the one left out.
    bool leftOut = false;
    for (double number : left) {
      leftOut = leftOut || number == verdict.cardNumber;
    }
    expect(verdict.fault == card24::AnswerFault::LeftOut && leftOut);
    return;
  }
  // Each of the card's numbers once: the value decides.
  expect(sameBits(verdict.value, value));
  if (card24::hitsTarget(value, margin)) {
    expect(verdict.fault == card24::AnswerFault::None);
  } else if (r.dividedByZero) {
    expect(verdict.fault == card24::AnswerFault::DividesByZero &&
           sameBits(verdict.left, r.dividend));
  } else {
    expect(verdict.fault == card24::AnswerFault::Misses);
  }
}

// The sentence fits, and its only bytes beyond printable ASCII are the
// operator signs it names where the reading stops at one.
void checkSentence(const card24::AnswerVerdict& verdict) {
  char sentence[card24::AnswerSentenceCapacity + 1];
  std::memset(sentence, 1, sizeof sentence);
  const std::size_t length = card24::writeAnswerSentence(sentence, verdict);
  expect(length < card24::AnswerSentenceCapacity && sentence[length] == '\0' &&
         sentence[card24::AnswerSentenceCapacity] == 1);
  const bool namesSign =
      verdict.fault == card24::AnswerFault::NotExpression &&
      (verdict.stop == card24::StopAt::Times || verdict.stop == card24::StopAt::DividedBy ||
       verdict.stop == card24::StopAt::Minus);
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(sentence[i]);
    expect((c >= ' ' && c < 0x7F) || (c >= 0x80 && namesSign));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5 || size - 5 > LongestText) {
    return 0;
  }
  constexpr std::size_t NumberChoices = sizeof CardNumbers / sizeof CardNumbers[0];
  const card24::Card card{
      CardNumbers[data[0] % NumberChoices], CardNumbers[data[1] % NumberChoices],
      CardNumbers[data[2] % NumberChoices], CardNumbers[data[3] % NumberChoices]};
  const double margin = Margins[data[4] % (sizeof Margins / sizeof Margins[0])];
  const std::vector<char> text(data + 5, data + size);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const card24::AnswerVerdict verdict = card24::judgeAnswer(begin, text.size(), card, margin);
  checkSentence(verdict);

  Recount r;
  r.text = begin;
  r.p = begin;
  r.end = end;
  skipBlanks(r);
  if (r.p == r.end) {
    expect(verdict.fault == card24::AnswerFault::Blank);
    return 0;
  }
  const double value = sum(r);
  if (!r.stopped && !r.tooLarge) {
    skipBlanks(r);
    r.stopped = r.p != r.end;
  }
  if (r.tooLarge) {
    expect(verdict.fault == card24::AnswerFault::NumberTooLarge &&
           verdict.position == characterAt(begin, r.numberAt));
    return 0;
  }
  if (r.stopped) {
    expect(verdict.fault == card24::AnswerFault::NotExpression &&
           verdict.position == characterAt(begin, r.p));
    const bool printable = r.p != r.end && *r.p > ' ' && *r.p < 0x7F;
    expect(printable == (verdict.stop == card24::StopAt::Printable) &&
           (!printable || verdict.character == *r.p) &&
           (r.p == r.end) == (verdict.stop == card24::StopAt::End));
    return 0;
  }
  checkNumbers(r, card, margin, value, verdict);
  return 0;
}
