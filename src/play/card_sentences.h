// The sentences the page says about a card, each written here and nowhere
// else. numbers is the card's four numbers as the lines write them, such
// as "3 3 8 8"; counts are of solution lines or of ways.
#ifndef CARD24_PLAY_CARD_SENTENCES_H_
#define CARD24_PLAY_CARD_SENTENCES_H_

#include "solver/target.h"

#include <string>

namespace card24 {

// Why nothing can count under the margin, in a few words and without a
// full stop, as a typed answer's verdict says it too: "A margin of 0 or
// less lets nothing count, not even an exact 24"; "" where some value can.
const char* nothingCounts(MarginReach reach);

// The same as a sentence, and for a margin too small for any double near
// 24, why; "" where some value can.
std::string marginSentence(MarginReach reach);

// "No way makes 24 from 1 1 1 1, in any bracketing."
std::string noWaySentence(const std::string& numbers);

// "12 more solutions in the form (a o b) o (c o d)."
std::string pairCountSentence(int count);

// "3 different ways among these solutions.", "1 way among these solutions."
std::string waysSentence(int ways);

// What follows a way's first line: "   (4 solutions)".
std::string waySolutions(int lines);

// What follows a line that comes more than once: "   (4 times)".
std::string lineTimes(int times);

// What the page says where the console's four forms give no line: the
// margin's reason, else that no bracketing makes 24, else that the
// pairing form's lines are the ones shown (pairsShown) or that the pairing
// form gives pairCount of them.
std::string emptyNote(MarginReach reach, const std::string& numbers, int pairCount,
                      bool pairsShown);

// What Try first says of a card before its lines are revealed: how many
// ways the lines to be revealed make, and where only the pairing form
// gives lines, that it does; or why nothing makes 24.
std::string tryFirstSentence(MarginReach reach, const std::string& numbers, int count,
                             int pairCount, int ways);

// "Dealt: 1 2 3 4. Solve shows its solutions."
std::string dealtSentence(const std::string& numbers);

}  // namespace card24

#endif  // CARD24_PLAY_CARD_SENTENCES_H_
