// The 24 orders in which the search tries a card's four numbers.
//
// arrangeCard() sorts the four numbers ascending and rewrites them, in place,
// into the order that row arrangementIndex (0 to 23) of ArrangementTable
// selects from that sort. Because every call starts again from the sort, the sequence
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

// Row k names the sorted positions that index k puts first, second, third
// and fourth. The rows follow from k itself: k / 6 picks the first value,
// k % 3 the second among the three left (0 the smallest of them), and k % 2
// orders the last two (ascending when k is even). Taking k % 3 and k % 2 of
// k rather than of its place in the block of six is what makes row 1 read
// 0 2 3 1; the order of the printed solutions depends on it.
inline constexpr int ArrangementTable[ArrangementCount][4] = {
    {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 3, 2, 1},
    {1, 0, 2, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 0, 3, 2}, {1, 2, 0, 3}, {1, 3, 2, 0},
    {2, 0, 1, 3}, {2, 1, 3, 0}, {2, 3, 0, 1}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 3, 1, 0},
    {3, 0, 1, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 2, 1, 0},
};

void arrangeCard(double& first, double& second, double& third, double& fourth,
                 int arrangementIndex);

}  // namespace card24

#endif  // CARD24_SOLVER_ARRANGEMENT_H_
