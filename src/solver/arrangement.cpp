#include "solver/arrangement.h"

namespace card24 {
namespace {

void orderPair(double& left, double& right) {
  if (left > right) {
    const double greater = left;
    left = right;
    right = greater;
  }
}

}  // namespace

void arrangeCard(double& first, double& second, double& third, double& fourth,
                 int arrangementIndex) {
  double sorted[4] = {first, second, third, fourth};
  // Four rounds of exchanges between neighbours, alternately on the pairs
  // 0 1 and 2 3 and on the pair 1 2, sort any four values (an odd-even
  // transposition sort): the same result as repeating passes over all pairs
  // until none moves, without the passes that find nothing to do. The loop
  // makes two rounds a turn, so two turns. Only a strictly greater left
  // value moves, so equal values (0 and -0 among them) keep the order they
  // were typed in.
  for (int turn = 0; turn < 2; ++turn) {
    orderPair(sorted[0], sorted[1]);
    orderPair(sorted[2], sorted[3]);
    orderPair(sorted[1], sorted[2]);
  }
  const int* row = ArrangementTable[arrangementIndex];
  first = sorted[row[0]];
  second = sorted[row[1]];
  third = sorted[row[2]];
  fourth = sorted[row[3]];
}

}  // namespace card24
