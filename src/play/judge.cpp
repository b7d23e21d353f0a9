#include "play/judge.h"

#include "solver/operators.h"

#include <cstring>
#include <initializer_list>

namespace card24 {
namespace {

// How the card's numbers are used: each number counts in the class of the
// first of the card's numbers equal to it, which holds the card's count of
// that value.
struct Uses {
  double number[4];
  std::size_t have[4];
  std::size_t used[4];
};

// The value of no class: a number that is none of the card's.
constexpr int NoClass = 4;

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

int classOf(const Uses& uses, double value) {
  int i = 0;
  while (i < NoClass && !(uses.number[i] == value)) {
    ++i;
  }
  return i;
}

std::size_t signAt(const char* p, const char* end) {
  for (const char* sign : {TimesSign, DivisionSign, MinusSign}) {
    const std::size_t length = std::strlen(sign);
    if (static_cast<std::size_t>(end - p) >= length && std::memcmp(p, sign, length) == 0) {
      return length;
    }
  }
  return 0;
}

// Only these may go into a sentence: nothing there reads as markup, a line
// end or a character the page cannot show.
bool echoable(const char* p, const char* end) {
  while (p != end) {
    const unsigned char c = static_cast<unsigned char>(*p);
    const std::size_t length = c > ' ' && c < 0x7F ? 1 : signAt(p, end);
    if (length == 0) {
      return false;
    }
    p += length;
  }
  return true;
}

// The place from to to in bytes, as the verdict keeps it.
void keepMark(AnswerVerdict& verdict, const char* text, std::size_t from, std::size_t to) {
  verdict.markFrom = charactersBefore(text, from);
  verdict.markTo = verdict.markFrom + charactersBefore(text + from, to - from);
  const std::size_t length = to - from;
  if (length <= AnswerTypedCapacity && echoable(text + from, text + to)) {
    std::memcpy(verdict.typed, text + from, length);
    verdict.typedLength = length;
  }
}

// Whether a number is at fault, and then which, in the verdict.
bool judgeNumbers(const char* text, const std::vector<TypedNumber>& numbers, const Card& card,
                  AnswerVerdict& verdict) {
  Uses uses = usesOf(card);
  const TypedNumber* tooOften = nullptr;
  for (const TypedNumber& number : numbers) {
    const int i = classOf(uses, number.value);
    if (i == NoClass) {
      verdict.fault = AnswerFault::NotOnCard;
      keepMark(verdict, text, number.from, number.to);
      return true;
    }
    if (++uses.used[i] > uses.have[i] && tooOften == nullptr) {
      tooOften = &number;
    }
  }
  if (tooOften != nullptr) {
    verdict.fault = AnswerFault::UsedTooOften;
    keepMark(verdict, text, tooOften->from, tooOften->to);
    return true;
  }
  for (int i = 0; i < 4; ++i) {
    if (uses.have[i] > uses.used[i]) {
      verdict.fault = AnswerFault::LeftOut;
      verdict.cardNumber = uses.number[i];
      return true;
    }
  }
  return false;
}

// A division by zero is a fault only where the value misses: 24 + 1/(1/0)
// is right.
void judgeValue(const ParsedExpression& parsed, double margin, AnswerVerdict& verdict) {
  verdict.value = parsed.value;
  if (hitsTarget(verdict.value, margin)) {
    verdict.fault = AnswerFault::None;
    return;
  }
  verdict.fault = AnswerFault::Misses;
  for (const Step& step : parsed.steps) {
    if (step.code == Divide && step.right == 0.0) {
      verdict.fault = AnswerFault::DividesByZero;
      verdict.left = step.left;
      return;
    }
  }
}

}  // namespace

AnswerVerdict judgeAnswer(const char* text, std::size_t length, const Card& card, double margin) {
  AnswerVerdict verdict{};
  // Under a margin that lets nothing count, nothing typed could be right:
  // that is the answer's first fault, whatever else it has.
  verdict.reach = marginReach(margin);
  if (verdict.reach != MarginReach::SomeValues) {
    verdict.fault = AnswerFault::NothingCounts;
    return verdict;
  }
  const ParsedExpression parsed = parseExpression(text, length);
  if (parsed.fault != SyntaxFault::None) {
    verdict.fault = AnswerFault::NotExpression;
    verdict.syntax = parsed.fault;
    if (parsed.fault != SyntaxFault::Blank) {
      keepMark(verdict, text, parsed.from, parsed.to);
    }
    return verdict;
  }
  if (!judgeNumbers(text, parsed.numbers, card, verdict)) {
    judgeValue(parsed, margin, verdict);
  }
  return verdict;
}

bool answerMark(const AnswerVerdict& verdict, std::size_t& from, std::size_t& to) {
  const bool marked =
      (verdict.fault == AnswerFault::NotExpression && verdict.syntax != SyntaxFault::Blank) ||
      verdict.fault == AnswerFault::NotOnCard || verdict.fault == AnswerFault::UsedTooOften;
  if (marked) {
    from = verdict.markFrom;
    to = verdict.markTo;
  }
  return marked;
}

}  // namespace card24
