// Judging a player's typed answer for a card under a margin (the language
// of answers is play/answer.h's).
//
// judgeAnswer() gives the first fault in this order: the margin, where it
// lets nothing count (marginReach()); the text read (parseExpression());
// the numbers: the first typed that is none of the card's, else the first
// typed once more than the card has it, else the first of the card's, in
// the card's order, used fewer times than it stands there; the value: a
// division by zero (by 0 or -0) where the value misses, the first one
// done, else a value that misses. Numbers match by value (==), the value
// counts where hitsTarget() takes it: exactly when the search would count
// it.
//
// answerMark() gives the place in the text that a fault of the text read
// or of a typed number blames, in characters (UTF-8 sequences) counted
// from 0, to exclusive; from == to is a point, such as the end.
#ifndef CARD24_PLAY_JUDGE_H_
#define CARD24_PLAY_JUDGE_H_

#include "play/expression.h"
#include "solver/card.h"
#include "solver/target.h"

#include <cstddef>

namespace card24 {

enum class AnswerFault {
  None,           // right
  NothingCounts,  // the margin lets no value count: reach
  NotExpression,  // the text read: syntax
  NotOnCard,      // a typed number is none of the card's
  UsedTooOften,   // a typed number is one more than the card has
  LeftOut,        // the card's number cardNumber is used too few times
  DividesByZero,  // a step divided left by zero, and the value misses
  Misses,         // the value misses the target
};

// The most bytes of the text that a verdict keeps as typed.
constexpr std::size_t AnswerTypedCapacity = 24;

struct AnswerVerdict {
  AnswerFault fault;
  MarginReach reach;   // NothingCounts
  SyntaxFault syntax;  // NotExpression
  // NotExpression (but Blank), NotOnCard and UsedTooOften: the place, in
  // characters, and its text as typed where that is at most
  // AnswerTypedCapacity bytes of printable ASCII (! to ~) and × ÷ −, else
  // typedLength 0.
  std::size_t markFrom;
  std::size_t markTo;
  char typed[AnswerTypedCapacity];
  std::size_t typedLength;
  double cardNumber;  // LeftOut
  double left;        // DividesByZero
  double value;       // None, DividesByZero and Misses
};

AnswerVerdict judgeAnswer(const char* text, std::size_t length, const Card& card, double margin);

// Sets from and to to the verdict's place and returns true where it has
// one; returns false and leaves them be where not.
bool answerMark(const AnswerVerdict& verdict, std::size_t& from, std::size_t& to);

}  // namespace card24

#endif  // CARD24_PLAY_JUDGE_H_
