/*
 * Checks how arrangeCard puts four numbers into the order of row k, for k from 0 to
 * ArrangementCount - 1. It overwrites its arguments, and the order it leaves follows from their
 * sorted values and k, not from the order they came in. The rows are checked against a rule worked
 * out separately and against fixed examples, then where typed order could show through: repeated
 * values, and 0 beside -0.
 */
#include "solver/arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

using Four = std::array<double, 4>;

// Takes the card by value, as arrangeCard writes the new order over its arguments.
Four arranged(Four card, int k) {
  arrangeCard(card[0], card[1], card[2], card[3], k);
  return card;
}

std::vector<Four> allOrders(const Four& typed) {
  std::vector<Four> orders;
  // One copy goes through all the rows, each call starting from the order the last one left, so a
  // row that depended on its input order would show up.
  Four card = typed;
  for (int k = 0; k < ArrangementCount; ++k) {
    arrangeCard(card[0], card[1], card[2], card[3], k);
    orders.push_back(card);
  }
  return orders;
}

// Each row follows from k: k / 6 picks the first sorted value, k % 3 the
// second among those left, k % 2 whether the last two rise or fall.
TEST(ArrangeCard, EveryRowFollowsItsRule) {
  const Four sorted = {10, 20, 30, 40};
  for (int k = 0; k < ArrangementCount; ++k) {
    std::vector<double> left(sorted.begin(), sorted.end());
    Four want{};
    // For k = 13: 13 / 6 = 2 picks 30, 13 % 3 = 1 picks 20 from 10, 20, 40, and odd k puts 40
    // before 10.
    want[0] = left[k / 6];
    left.erase(left.begin() + k / 6);
    want[1] = left[k % 3];
    left.erase(left.begin() + k % 3);
    want[2] = k % 2 == 0 ? left[0] : left[1];
    want[3] = k % 2 == 0 ? left[1] : left[0];
    EXPECT_EQ(arranged({40, 30, 20, 10}, k), want) << "row " << k;
  }
}

TEST(ArrangeCard, RowsNamedInTheTable) {
  struct Row {
    int k;
    Four order;
  };
  const Row rows[] = {
      {0, {1, 2, 3, 4}}, {1, {1, 3, 4, 2}},  {2, {1, 4, 2, 3}},  {5, {1, 4, 3, 2}},
      {7, {2, 3, 4, 1}}, {13, {3, 2, 4, 1}}, {20, {4, 3, 1, 2}}, {23, {4, 3, 2, 1}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(arranged({4, 3, 2, 1}, row.k), row.order) << "row " << row.k;
  }
}

TEST(ArrangeCard, DistinctValuesComeOutInEveryOrderOnce) {
  const std::vector<Four> orders = allOrders({2, 4, 1, 3});
  EXPECT_EQ(std::set<Four>(orders.begin(), orders.end()).size(), 24u);
  EXPECT_EQ(orders.back(), (Four{4, 3, 2, 1}));
}

TEST(ArrangeCard, TypedOrderDoesNotMatter) {
  const std::vector<Four> expected = allOrders({1, 2, 3, 4});
  for (const Four& typed : {Four{4, 3, 2, 1}, Four{2, 4, 1, 3}, Four{3, 1, 4, 2}}) {
    EXPECT_EQ(allOrders(typed), expected);
  }
}

TEST(ArrangeCard, EqualValuesAreNotMerged) {
  const std::vector<Four> orders = allOrders({8, 3, 8, 3});
  EXPECT_EQ(orders[0], (Four{3, 3, 8, 8}));
  EXPECT_EQ(orders[6], (Four{3, 3, 8, 8}));
  // Swapping the 3s or the 8s changes nothing visible, so each order comes up 2 * 2 = 4 times
  // among the 24.
  for (const Four& order : orders) {
    EXPECT_EQ(std::count(orders.begin(), orders.end(), order), 4)
        << order[0] << order[1] << order[2] << order[3];
  }
}

TEST(ArrangeCard, NegativeAndFractionalValuesSortNumerically) {
  EXPECT_EQ(arranged({-1.5, 3, 0.5, 3}, 0), (Four{-1.5, 0.5, 3, 3}));
  EXPECT_EQ(arranged({-1.5, 3, 0.5, 3}, 23), (Four{3, 3, 0.5, -1.5}));
}

TEST(ArrangeCard, SameIndexTwiceGivesSameOrder) {
  Four card = {5, 7, 6, 8};
  arrangeCard(card[0], card[1], card[2], card[3], 14);
  const Four once = card;
  arrangeCard(card[0], card[1], card[2], card[3], 14);
  EXPECT_EQ(card, once);
}

// Equal values keep their typed order, which tells 0 from -0 in what follows
// (1 / 0 and 1 / -0 differ).
TEST(ArrangeCard, ZeroesOfBothSignsKeepTheirTypedOrder) {
  struct Case {
    Four typed;
    bool negativeZeroFirst;
  };
  const Case cases[] = {
      {{0.0, 1, -0.0, 2}, false},
      {{-0.0, 1, 0.0, 2}, true},
      {{2, 1, -0.0, 0.0}, true},
      {{2, 0.0, 1, -0.0}, false},
  };
  for (const Case& c : cases) {
    const Four card = arranged(c.typed, 0);
    // 0 == -0 holds, so only the sign bit can tell which zero came first.
    EXPECT_EQ(std::signbit(card[0]), c.negativeZeroFirst);
    EXPECT_EQ(std::signbit(card[1]), !c.negativeZeroFirst);
    EXPECT_EQ(card[2], 1);
    EXPECT_EQ(card[3], 2);
  }
}

}  // namespace
}  // namespace card24_test
