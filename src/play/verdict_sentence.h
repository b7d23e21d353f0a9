// The English sentence of a verdict (play/judge.h), as the page shows it
// after what was typed: short, and of nothing of the text but the verdict's
// typed text (printable ASCII and × ÷ −), written “in quotation marks”
// where it is not a number that reads. A quotation mark typed is named in
// words. Numbers of the card and of steps are written as a solution line
// writes them; a value that misses with as many significant digits as
// tell it from 24, at least six.
#ifndef CARD24_PLAY_VERDICT_SENTENCE_H_
#define CARD24_PLAY_VERDICT_SENTENCE_H_

#include "play/judge.h"

#include <cstddef>

namespace card24 {

// Room for any sentence and its terminating NUL.
constexpr std::size_t AnswerSentenceCapacity = 160;

// Writes the verdict's sentence, NUL-terminated, into buffer, which holds
// AnswerSentenceCapacity chars, and returns its length.
std::size_t writeAnswerSentence(char* buffer, const AnswerVerdict& verdict);

}  // namespace card24

#endif  // CARD24_PLAY_VERDICT_SENTENCE_H_
