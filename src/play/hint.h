// A hint for a card: the steps of its first way, for a player who wants a
// start rather than the lines.
//
// A card's hint is hintFor() its first solution, the console's first line
// where it has one, else the pairing form's first (card_view.h).
//
// hintFor() gives three lines: the solution's first two steps in the order
// in which shapeSteps() computes them (shapes.h), each as "left op right =
// result", for the pairing form (a o1 b) o2 (c o3 d) its left pair and then
// its right pair; and then the solution's whole line. Numbers are written
// as a solution line writes them (solution_line.h), 8 / 3 as 2.66667, and
// an infinity along the way as %g writes it, inf or -inf. No line has a
// line end.
#ifndef CARD24_PLAY_HINT_H_
#define CARD24_PLAY_HINT_H_

#include "solver/card.h"
#include "solver/solution_line.h"

#include <cstddef>

namespace card24 {

constexpr int HintLineCount = 3;

struct HintLine {
  char text[SolutionLineCapacity];
  std::size_t length;
};

// count is 0 or HintLineCount, the lines line[0] to line[count - 1].
struct Hint {
  int count;
  HintLine line[HintLineCount];
};

Hint hintFor(const Solution& solution);

}  // namespace card24

#endif  // CARD24_PLAY_HINT_H_
