// The level of a card, for the page's "Deal a card": how hard it is to
// find a way to 24 on it.
//
// levelOf() takes all the solutions of a card, the console's and then the
// pairing form's as findSolutions() (search.h) and searchPairs() (pairs.h)
// give them, with firstOfWay from groupWays() (ways.h) for them, and says:
//   Hard    where only one way makes 24, or where no solution keeps to whole
//           numbers, negative ones among them, in its first two steps as
//           shapeSteps() (shapes.h) computes them (for the pairing form its
//           left pair and its right pair);
//   Easy    where three ways or more make 24, and the card is not hard;
//   Medium  where it is neither, which is where two ways make 24 and some
//           solution keeps to whole numbers;
//   None    where there is no solution.
// With the level comes a sentence for the page that says why, such as
// "hard: only one way makes 24" or "easy: 4 different ways make 24", and ""
// with None. Of the cards of 1 to 13, at a margin of 0.001, 515 are easy,
// 379 medium, 468 hard, and 458 have no solution.
//
// levelName() gives "easy", "medium" or "hard", and "" for None.
#ifndef CARD24_PLAY_LEVELS_H_
#define CARD24_PLAY_LEVELS_H_

#include "solver/card.h"

#include <cstddef>
#include <string>

namespace card24 {

enum class Level { None, Easy, Medium, Hard };

struct CardLevel {
  Level level;
  std::string reason;
};

CardLevel levelOf(const Solution* solutions, std::size_t count, const std::size_t* firstOfWay);

const char* levelName(Level level);

}  // namespace card24

#endif  // CARD24_PLAY_LEVELS_H_
