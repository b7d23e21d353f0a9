// Everything the page shows of one card at one margin, from one search: the
// card's record. The page keeps the record of the card shown and asks for
// nothing more when the player changes a view, takes a hint or reveals
// the solutions.
//
// viewCard() searches the card once in every bracketing (the console's four
// shapes, search.h, then the pairing form, pairs.h) and fills the record.
// Every sentence the page says about a card is written here, in English;
// numbers are written as the solution lines write them. The card's numbers
// are finite, as the number reader gives them.
#ifndef CARD24_PLAY_CARD_VIEW_H_
#define CARD24_PLAY_CARD_VIEW_H_

#include "play/levels.h"
#include "solver/card.h"

#include <string>
#include <vector>

namespace card24 {

struct CardRecord {
  std::string numbers;        // the card's four numbers, "3 3 8 8"
  std::string lines;          // the console's lines, its bytes exactly
  int count = 0;              // how many
  std::string countLine;      // "4 solutions were found."
  std::string pairLines;      // the pairing form's lines
  int pairCount = 0;          // how many
  std::string pairCountLine;  // "12 more solutions in the form ..."
  std::string once;           // each different line of the console's once
  std::string oncePairs;      // the same over both forms' lines
  std::string ways;           // each way among the console's lines once
  std::string waysPairs;      // the same among both forms' lines
  int waysCount = 0;
  int waysPairsCount = 0;
  std::string waysLine;           // "3 different ways among these solutions."
  std::string waysPairsLine;      // the same with the pairing form's lines
  std::string note;               // where the console's lines are none
  std::string notePairs;          // the same, the pairing form's lines shown
  bool offerPairs = false;        // only the pairing form gives lines
  std::string tryFirst;           // what Try first says before the reveal
  std::string tryFirstPairs;      // the same, the pairing form's lines shown
  std::vector<std::string> hint;  // two steps and the line, or none
  std::string hintNone;           // why there is no hint
  std::string level;              // "easy", "medium", "hard" or ""
  std::string levelLine;          // the level and why
  std::string dealt;              // what the page says of a dealt card
  std::string reach;              // "some", "not positive" or "too small"
};

CardRecord viewCard(const Card& card, double margin);

// The card's level alone (levels.h), as its record gives it, from the same
// search but with nothing written: for drawing cards until one has the
// level a player asks for.
CardLevel levelOfCard(const Card& card, double margin);

}  // namespace card24

#endif  // CARD24_PLAY_CARD_VIEW_H_
