// The pairing form (a o1 b) o2 (c o3 d), two independent pairs: the page
// offers its solutions beside the console's lines; the console never tries
// it.
//
// searchPairs() takes the orders that arrangeCard() gives for 0 to 23 in
// turn and, for each, the operator triples o1, o2, o3 from 0 0 0 to 3 3 3
// (o3 changing fastest), as searchCard() does. For each it computes
// a o1 b, c o3 d and their o2, each one IEEE double operation rounded to
// double, and hands sink each value that hits the target (see target.h) as
// a Solution of shape PairShape, in that order, until the sink wants no
// more; nothing is merged. The card is left as it is.
#ifndef CARD24_PLAY_PAIRS_H_
#define CARD24_PLAY_PAIRS_H_

#include "solver/card.h"

namespace card24 {

void searchPairs(const Card& card, double margin, SolutionSink sink);

}  // namespace card24

#endif  // CARD24_PLAY_PAIRS_H_
