// The dialogue's texts as a user sees them, written out here on their own
// rather than taken from the dialogue, for the tests and the fuzzer that
// check what it writes.
#ifndef CARD24_TESTS_SUPPORT_DIALOGUE_TEXTS_H_
#define CARD24_TESTS_SUPPORT_DIALOGUE_TEXTS_H_

#include <string>

namespace card24_test {

const std::string Title = "card24 - every way to make 24 from the four numbers of a card\n\n";
const std::string NumbersPrompt = "Enter the four numbers on the 24 card (in decimal form):\n";
const std::string MarginPrompt = "\nEnter a margin of error: ";
// The count of a card's solution lines, after the blank line that ends
// them, with the blank line before the question.
inline std::string countLine(int count) {
  return std::to_string(count) + " solutions were found.\n\n";
}
const std::string Question = "Another 24 card? (y=yes, n=no) ";
const std::string Separator = "\n" + std::string(56, '-') + "\n";
// On standard error, where the input ends before the answer n.
const std::string InputEnded = "card24: input ended before the answer n\n";

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_DIALOGUE_TEXTS_H_
