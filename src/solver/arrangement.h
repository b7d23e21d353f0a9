// The 24 orders in which the search tries a card's four numbers.
//
// arrangeCard() sorts the four numbers ascending and rewrites them, in place,
// into the order that row arrangementIndex (0 to 23) of a fixed table selects
// from that sort. Because every call starts again from the sort, the sequence
// of orders for indices 0 to 23 depends only on the values, never on the order
// they were typed in or on what an earlier call left behind.
//
// Promises:
// - indices 0 to 23 give 24 different permutations of the sorted positions,
//   so four distinct values come out in every order exactly once;
// - equal values are neither exchanged by the sort nor merged, so a card with
//   repeated values yields repeated orders;
// - after index 23 the numbers stand in descending order.
// arrangementIndex outside 0 to 23 is a caller error.
#ifndef CARD24_SOLVER_ARRANGEMENT_H_
#define CARD24_SOLVER_ARRANGEMENT_H_

namespace card24 {

constexpr int ArrangementCount = 24;

void arrangeCard(double& first, double& second, double& third, double& fourth,
                 int arrangementIndex);

}  // namespace card24

#endif  // CARD24_SOLVER_ARRANGEMENT_H_
