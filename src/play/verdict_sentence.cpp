#include "play/verdict_sentence.h"

#include "play/card_sentences.h"
#include "solver/solution_line.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace card24 {
namespace {

// Each sentence is one snprintf() of a literal format, “ and ” written as
// their UTF-8 bytes, \xE2\x80\x9C and \xE2\x80\x9D; what follows them is
// never a hex digit, which the escape would take.
constexpr std::size_t Room = AnswerSentenceCapacity;

// The typed text's length as printf's precision takes it.
int printWidth(const AnswerVerdict& verdict) {
  return static_cast<int>(verdict.typedLength);
}

// A value within a wide margin may be far from 24 (25 under the margin
// 1.5): it is said as a solution line writes it, where that is not 24.
int rightSentence(char* buffer, double value) {
  const NumberText text = numberText(value);
  if (text.length == 2 && std::memcmp(text.text, "24", 2) == 0) {
    return std::snprintf(buffer, Room, "Right: it makes 24.");
  }
  return std::snprintf(buffer, Room, "Right: it makes %.*s, within the margin of 24.", text.length,
                       text.text);
}

int strayCharacterSentence(char* buffer, const AnswerVerdict& v) {
  // Three quotation marks in a row would read as a slip of the sentence.
  if (v.typedLength == 1 && v.typed[0] == '"') {
    return std::snprintf(buffer, Room, "A quotation mark is not part of an expression.");
  }
  if (v.typedLength == 0) {
    return std::snprintf(buffer, Room,
                         "The answer holds a character that is not part of an expression.");
  }
  return std::snprintf(buffer, Room,
                       "The character \xE2\x80\x9C%.*s\xE2\x80\x9D is not part of an expression.",
                       printWidth(v), v.typed);
}

// A number typed too long to repeat is said to be long, and the mark shows
// it.
int numberSentence(char* buffer, const AnswerVerdict& v, const char* saying) {
  if (v.typedLength == 0) {
    return std::snprintf(buffer, Room, "A long number %s.", saying);
  }
  return std::snprintf(buffer, Room, "%.*s %s.", printWidth(v), v.typed, saying);
}

int syntaxSentence(char* buffer, const AnswerVerdict& v) {
  const int n = printWidth(v);
  switch (v.syntax) {
    case SyntaxFault::None:  // never the syntax of a verdict NotExpression
    case SyntaxFault::Blank:
      return std::snprintf(buffer, Room, "Type an expression of the card's four numbers.");
    case SyntaxFault::BracketLeftOpen:
      return std::snprintf(buffer, Room, "A bracket is opened and never closed.");
    case SyntaxFault::BracketNeverOpened:
      return std::snprintf(buffer, Room, "A bracket is closed that was never opened.");
    case SyntaxFault::EmptyBrackets:
      return std::snprintf(buffer, Room, "A pair of brackets holds nothing.");
    case SyntaxFault::OperatorFirst:
      return std::snprintf(buffer, Room, "\xE2\x80\x9C%.*s\xE2\x80\x9D has no number before it.", n,
                           v.typed);
    case SyntaxFault::OperatorsInRow:
      return std::snprintf(buffer, Room, "\xE2\x80\x9C%.*s\xE2\x80\x9D follows another operator.",
                           n, v.typed);
    case SyntaxFault::OperatorLast:
      return std::snprintf(buffer, Room, "\xE2\x80\x9C%.*s\xE2\x80\x9D has no number after it.", n,
                           v.typed);
    case SyntaxFault::SignApart:
      return std::snprintf(buffer, Room,
                           "The sign \xE2\x80\x9C%.*s\xE2\x80\x9D must stand straight before a "
                           "number's digits.",
                           n, v.typed);
    case SyntaxFault::NumberAfterValue:
      return std::snprintf(buffer, Room, "An operator is missing between two numbers.");
    case SyntaxFault::BracketAfterValue:
      return std::snprintf(buffer, Room,
                           "An operator is missing before \xE2\x80\x9C(\xE2\x80\x9D.");
    case SyntaxFault::BrokenNumber:
      return n == 0 ? std::snprintf(buffer, Room, "A number is cut short.")
                    : std::snprintf(buffer, Room, "\xE2\x80\x9C%.*s\xE2\x80\x9D is not a number.",
                                    n, v.typed);
    case SyntaxFault::NumberTooLarge:
      return numberSentence(buffer, v, "is too large for a double");
    case SyntaxFault::StrayCharacter:
      return strayCharacterSentence(buffer, v);
  }
  return 0;
}

// The room for a value that misses: %.17g of any double is at most 24
// chars ("-2.2250738585072014e-308").
constexpr std::size_t MissedValueCapacity = 32;

// A value that misses, with the least number of significant digits, six or
// more, that shows it is not 24: 23.99999999999999 rather than 24. 17
// digits tell any double from another.
void missedValueText(char (&text)[MissedValueCapacity], double value) {
  if (std::isnan(value)) {
    std::snprintf(text, sizeof text, "no number");
  } else if (std::isinf(value)) {
    std::snprintf(text, sizeof text, "%s", value > 0 ? "infinity" : "minus infinity");
  } else if (value == 0.0) {
    std::snprintf(text, sizeof text, "0");
  } else {
    for (int precision = 6; precision <= 17; ++precision) {
      std::snprintf(text, sizeof text, "%.*g", precision, value);
      if (std::strcmp(text, "24") != 0) {
        break;
      }
    }
  }
}

int valueSentence(char* buffer, const AnswerVerdict& v) {
  if (v.fault == AnswerFault::DividesByZero) {
    const NumberText left = numberText(v.left);
    return std::isfinite(v.left)
               ? std::snprintf(buffer, Room, "It divides %.*s by zero.", left.length, left.text)
               : std::snprintf(buffer, Room, "It divides by zero.");
  }
  char value[MissedValueCapacity];
  missedValueText(value, v.value);
  return std::snprintf(buffer, Room, "It makes %s, not 24 within the margin.", value);
}

}  // namespace

std::size_t writeAnswerSentence(char* buffer, const AnswerVerdict& verdict) {
  int length = 0;
  switch (verdict.fault) {
    case AnswerFault::None:
      length = rightSentence(buffer, verdict.value);
      break;
    case AnswerFault::NothingCounts:
      // In the words of the page's note on such a margin.
      length = std::snprintf(buffer, Room, "%s.", nothingCounts(verdict.reach));
      break;
    case AnswerFault::NotExpression:
      length = syntaxSentence(buffer, verdict);
      break;
    case AnswerFault::NotOnCard:
      length = numberSentence(buffer, verdict, "is not on the card");
      break;
    case AnswerFault::UsedTooOften:
      length = numberSentence(buffer, verdict, "is used more times than the card has it");
      break;
    case AnswerFault::LeftOut: {
      const NumberText number = numberText(verdict.cardNumber);
      length =
          std::snprintf(buffer, Room, "The card's %.*s is left out.", number.length, number.text);
      break;
    }
    case AnswerFault::DividesByZero:
    case AnswerFault::Misses:
      length = valueSentence(buffer, verdict);
      break;
  }
  return static_cast<std::size_t>(length);
}

}  // namespace card24
