// Judging a player's own answer for a card: an expression typed in full.
//
// The text is length bytes of UTF-8, any byte among them. An expression is
// numbers joined by + - * / with brackets in any bracketing, white space
// (as isWhiteSpace() has it) between them; x, X and × (U+00D7) multiply, ÷
// (U+00F7) divides and − (U+2212) subtracts. * and / bind before + and -,
// and operators of one rank go from left to right. A number is what
// readNumber() reads, a sign included, wherever no value stands before it
// (the start, after an operator or an opening bracket: 8-3 subtracts, (-2)
// and 8*-2 hold the number -2); − written straight before its digits is a
// sign too. Each step is one applyOperator(), and the answer is right when
// it uses each of the card's numbers exactly once, matched by value (==),
// and hitsTarget() takes its value: exactly when the search would count it.
//
// judgeAnswer() gives the first fault in this order: the text read (Blank,
// NotExpression, NumberTooLarge); the numbers (NotOnCard, then
// UsedTooOften, then LeftOut); the value (DividesByZero where a step
// divided by zero, else Misses). Positions count characters of the text
// from 1, a character being a UTF-8 sequence. writeAnswerSentence() puts the
// verdict in a short English sentence that echoes nothing of the text but a
// printable ASCII character where the reading stops and numbers of at most
// AnswerNumberCapacity characters as they were typed.
#ifndef CARD24_PLAY_ANSWER_H_
#define CARD24_PLAY_ANSWER_H_

#include "solver/card.h"

#include <cstddef>

namespace card24 {

enum class AnswerFault {
  None,            // right
  Blank,           // nothing but white space
  NotExpression,   // the reading stops at position, before stop
  NumberTooLarge,  // the number at position does not fit in a double
  NotOnCard,       // the number at position is none of the card's
  UsedTooOften,    // the number at position is one more than the card has
  LeftOut,         // the card's number cardNumber is used fewer times than it
                   // stands on the card
  DividesByZero,   // a step divided left by zero, and the value misses
  Misses,          // the value misses the target
};

// What stands where the reading stops.
enum class StopAt {
  End,         // the end of the text
  Printable,   // a printable ASCII character, in character
  WhiteSpace,  // white space (after a sign)
  Times,       // ×
  DividedBy,   // ÷
  Minus,       // −
  Other,       // any other byte or character
};

// The longest number that a verdict keeps as it was typed.
constexpr std::size_t AnswerNumberCapacity = 24;

struct AnswerVerdict {
  AnswerFault fault;
  std::size_t position;  // NotExpression to UsedTooOften: the character
  StopAt stop;           // NotExpression
  char character;        // NotExpression at a Printable character
  // NotOnCard and UsedTooOften: the number as typed, where it has at most
  // AnswerNumberCapacity characters (typedLength 0 where it has more).
  char typed[AnswerNumberCapacity];
  std::size_t typedLength;
  double cardNumber;  // LeftOut
  double left;        // DividesByZero: the first step's left operand
  double value;       // None, DividesByZero and Misses
};

AnswerVerdict judgeAnswer(const char* text, std::size_t length, const Card& card, double margin);

// Room for any sentence and its terminating NUL.
constexpr std::size_t AnswerSentenceCapacity = 160;

// Writes the verdict's sentence, NUL-terminated, into buffer, which holds
// AnswerSentenceCapacity chars, and returns its length. Numbers of the card
// and of steps are written as a solution line writes them; a value that
// misses with as many significant digits as tell it from 24, at least six.
std::size_t writeAnswerSentence(char* buffer, const AnswerVerdict& verdict);

}  // namespace card24

#endif  // CARD24_PLAY_ANSWER_H_
