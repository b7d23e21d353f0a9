// Judging a player's own answer for a card: an expression typed in full.
// The page's one header for it: the judge (play/judge.h, on the reading of
// play/expression.h) and the sentence of its verdict
// (play/verdict_sentence.h).
//
// The text is length bytes of UTF-8, any byte among them. An expression is
// numbers joined by + - * / with brackets in any bracketing, white space
// (as isWhiteSpace() has it) between them; x, X and × (U+00D7) multiply, ÷
// (U+00F7) divides and − (U+2212) subtracts. * and / bind before + and -,
// and operators of one rank go from left to right. A number is what
// readNumber() reads, a sign included, wherever no value stands before it
// (the start, after an operator or an opening bracket: 8-3 subtracts, (-2)
// and 8*-2 hold the number -2); − written straight before its digits is a
// sign too, and a sign is one only straight before its digits or point.
// Each step is one applyOperator(), and the answer is right when it uses
// each of the card's numbers exactly once, matched by value (==), and
// hitsTarget() takes its value: exactly when the search would count it.
#ifndef CARD24_PLAY_ANSWER_H_
#define CARD24_PLAY_ANSWER_H_

#include "play/judge.h"
#include "play/verdict_sentence.h"

#endif  // CARD24_PLAY_ANSWER_H_
