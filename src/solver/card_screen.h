// The screens of a whole card: which of the 256 trials of each of its 24
// arrangements hit the target, found for all 6144 at once.
//
// screenCard() takes the card's four numbers sorted ascending, as
// arrangeCard() sorts them, and sets hits[k] to exactly the trials (see
// trials.h) whose values hit the target (see target.h) for the numbers of
// arrangement k, a to d being sorted[ArrangementTable[k][0]] to
// sorted[ArrangementTable[k][3]], each step of a shape one IEEE double
// operation rounded to double, as search.h defines the shapes. The numbers
// are finite, as the dialogue reads them.
#ifndef CARD24_SOLVER_CARD_SCREEN_H_
#define CARD24_SOLVER_CARD_SCREEN_H_

#include "solver/arrangement.h"
#include "solver/trials.h"

namespace card24 {

void screenCard(const double (&sorted)[4], double margin, TrialHits (&hits)[ArrangementCount]);

}  // namespace card24

#endif  // CARD24_SOLVER_CARD_SCREEN_H_
