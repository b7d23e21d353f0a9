#include "play/ways.h"

#include "play/pairs.h"
#include "solver/search.h"
#include "solver/solution_line.h"

#include "support/collected_solutions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

std::vector<Solution> solutionsOf(const Card& card, double margin, bool pairs) {
  std::vector<Solution> solutions;
  findSolutions(card, margin, solutionsInto(solutions));
  if (pairs) {
    searchPairs(card, margin, solutionsInto(solutions));
  }
  return solutions;
}

std::string lineOf(const Solution& solution) {
  char line[SolutionLineCapacity];
  return std::string(line, formatSolution(line, solution) - 1);
}

// Each way as its first line, with how many lines make it, in the order of
// the first lines.
struct Ways {
  std::vector<std::string> first;
  std::vector<int> lines;
};

Ways waysOf(const Card& card, double margin, bool pairs) {
  const std::vector<Solution> solutions = solutionsOf(card, margin, pairs);
  std::vector<std::size_t> firstOfWay(solutions.size());
  groupWays(solutions.data(), solutions.size(), firstOfWay.data());
  Ways ways;
  std::vector<int> wayAt(solutions.size(), -1);
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    EXPECT_LE(firstOfWay[i], i);
    if (firstOfWay[i] == i) {
      wayAt[i] = static_cast<int>(ways.first.size());
      ways.first.push_back(lineOf(solutions[i]));
      ways.lines.push_back(0);
    }
    ++ways.lines[static_cast<std::size_t>(wayAt[firstOfWay[i]])];
  }
  return ways;
}

// Cards whose ways are counted by hand.
TEST(GroupWays, CardsCountedByHand) {
  struct Case {
    Card card;
    double margin;
    bool pairs;
    std::vector<std::string> first;
    std::vector<int> lines;
  };
  const Case cases[] = {
      // 36 lines. Five ways make 3 from 4, 7 and one 8, times the other 8:
      // 4 + 7 = 11, 11 - 8; 7 - 8 = -1, 4 + -1; 4 - 8 = -4, -4 + 7;
      // 8 - 7 = 1, 4 - 1; 8 - 4 = 4, 7 - 4. The sixth is 4 * (7 - 8 / 8).
      // Each line is there once for each of the two 8s and, where the last
      // step is 3 * 8, once for each side of it: 8 lines for the first,
      // second and fourth way, which the four shapes write both ways round,
      // 4 for the others, which only one side of the * fits.
      {{4, 7, 8, 8},
       0.001,
       false,
       {"((4 + 7) - 8) * 8 = 24", "(4 + (7 - 8)) * 8 = 24", "4 * (7 - (8 / 8)) = 24",
        "((4 - 8) + 7) * 8 = 24", "(4 - (8 - 7)) * 8 = 24", "(7 - (8 - 4)) * 8 = 24"},
       {8, 8, 4, 8, 4, 4}},
      // With the pairing form, one way more: 7 * 8 = 56, 4 * 8 = 32,
      // 56 - 32, its 8 lines from the two 8s and the two sides of each *.
      {{4, 7, 8, 8},
       0.001,
       true,
       {"((4 + 7) - 8) * 8 = 24", "(4 + (7 - 8)) * 8 = 24", "4 * (7 - (8 / 8)) = 24",
        "((4 - 8) + 7) * 8 = 24", "(4 - (8 - 7)) * 8 = 24", "(7 - (8 - 4)) * 8 = 24",
        "(7 * 8) - (8 * 4) = 24"},
       {8, 8, 4, 8, 4, 4, 8}},
      // One line, written four times: 8 / 3, 3 - that, 8 / that.
      {{3, 3, 8, 8}, 0.001, false, {"8 / (3 - (8 / 3)) = 24"}, {4}},
      // 1 / 5, 5 - that, that * 5: one way in 12 lines, from the three 5s
      // and the two sides of the *.
      {{1, 5, 5, 5}, 0.0001, false, {"(5 - (1 / 5)) * 5 = 24"}, {12}},
      // Only the pairing form: 5 * 5, 5 / 5, 25 - 1, in all 24 orders.
      {{5, 5, 5, 5}, 0.001, true, {"(5 * 5) - (5 / 5) = 24"}, {24}},
      {{5, 5, 5, 5}, 0.001, false, {}, {}},
      {{1, 1, 1, 11}, 0.001, true, {"(1 + 1) * (1 + 11) = 24"}, {24}},
      // 1 + 1 = 2, then 2 + 2 = 4 or 2 * 2 = 4, then 4 * 6; 1 + 2 = 3,
      // 1 + 3, 4 * 6; 1 + 1, then 2 * 6 = 12 and 12 * 2; and the pairing
      // form's 1 + 1 and 2 * 6, then 2 * 12, the same values as the last
      // but the card's 6 times the card's 2. 8 lines each, from the two 1s
      // and the two sides of the later steps; 16 for 1 + 2 = 3, whose first
      // step turns round too.
      {{1, 1, 2, 6},
       0.001,
       true,
       {"((1 + 1) + 2) * 6 = 24", "(1 + (1 + 2)) * 6 = 24", "((1 + 1) * 2) * 6 = 24",
        "((1 + 1) * 6) * 2 = 24", "(1 + 1) * (2 * 6) = 24"},
       {8, 16, 8, 8, 8}},
  };
  for (const Case& c : cases) {
    const Ways ways = waysOf(c.card, c.margin, c.pairs);
    EXPECT_EQ(ways.first, c.first) << c.card.first << " " << c.card.second << " " << c.card.third
                                   << " " << c.card.fourth << (c.pairs ? " with pairs" : "");
    EXPECT_EQ(ways.lines, c.lines) << c.card.first << " " << c.card.second << " " << c.card.third
                                   << " " << c.card.fourth << (c.pairs ? " with pairs" : "");
  }
}

// 1 2 3 4 has too many ways to list here; some of them, counted by hand.
TEST(GroupWays, SomeWaysOfOneTwoThreeFour) {
  const Ways ways = waysOf({1, 2, 3, 4}, 0.001, true);
  const auto linesOfWay = [&ways](const std::string& first) {
    for (std::size_t i = 0; i < ways.first.size(); ++i) {
      if (ways.first[i] == first) {
        return ways.lines[i];
      }
    }
    return 0;
  };
  // 1 + 2, 3 + 3, 6 * 4: the + of 1 and 2 either way round, the 3 before
  // or after it, the 4 on either side: 8 lines.
  EXPECT_EQ(linesOfWay("((1 + 2) + 3) * 4 = 24"), 8);
  // 3 * 4 = 12, 1 / 12, 2 / that: 2 lines, the two sides of 3 * 4; and
  // 1 / 3, that / 4, 2 / that, one line, for no step can turn round.
  EXPECT_EQ(linesOfWay("2 / (1 / (3 * 4)) = 24"), 2);
  EXPECT_EQ(linesOfWay("2 / ((1 / 3) / 4) = 24"), 1);
  // (1 + 3) * (2 + 4) and ((1 + 3) + 2) * 4 make 1 + 3 = 4, 2 + 4 = 6 and
  // 4 * 6 = 24 alike, but the first adds the card's 2 and 4 and times two
  // results, the second adds 2 to a result and times the card's 4: two
  // ways of 8 lines each, every + and * either way round.
  EXPECT_EQ(linesOfWay("((1 + 3) + 2) * 4 = 24"), 8);
  EXPECT_EQ(linesOfWay("(1 + 3) * (4 + 2) = 24"), 8);
  // 1 * 2 = 2 and 3 * 4 = 12, then 2 * 12, which no shape of four makes:
  // a way of the pairing form's own, its 8 lines as above.
  EXPECT_EQ(linesOfWay("(1 * 2) * (3 * 4) = 24"), 8);
  // 1 * 2 and then * 3 and * 4: the same products, other steps.
  EXPECT_EQ(linesOfWay("((1 * 2) * 3) * 4 = 24"), 8);
}

// Whole cards whose count of ways turns on the steps that may exchange
// their operands and on the kinds of the pairing form's operands: a fault
// in either changes a count.
TEST(GroupWays, CountsOfWholeCards) {
  struct Case {
    Card card;
    bool pairs;
    std::size_t ways;
  };
  const Case cases[] = {
      // -4 / 4 and 4 / -4 are both -1; then 5 - -1 = 6 and 4 * 6. Two
      // ways, for / does not turn round, although its value would not
      // change.
      {{-4, 4, 4, 5}, false, 2},
      // The same with the pairing form's right pair: 5 * 5 and -3 / 3 or
      // 3 / -3, then 25 + -1.
      {{-3, 3, 5, 5}, true, 2},
      // 3 * 3 = 9 or 9 / 3 = 3, then that result less the card's number of
      // its value or that number less the result, then 0 - -24: four ways,
      // for - does not turn round, although its value would not change;
      // and six more: 3 - 3 = 0 and then 0 * 9 or 0 / 9 before 0 - -24; 3 * 3 = 9,
      // -24 + 9, 9 - -15, and 3 * 3, 9 - -24, 33 - 9; the same two with
      // 9 / 3 = 3 and the other 3.
      {{3, 3, 9, -24}, false, 10},
      // (1 + 1) * (2 + 10) beside ((1 + 1) + 10) * 2 and ((1 + 10) + 1) * 2:
      // the pairing form's adds the card's 2, the others' a result.
      {{1, 1, 2, 10}, true, 3},
      // (1 + 1) * (13 - 1) alone, whichever side either pair stands on.
      {{1, 1, 1, 13}, true, 1},
      // Too many to count by hand; the pairing form brings ten ways that
      // the four shapes do not make.
      {{1, 2, 3, 4}, false, 42},
      {{1, 2, 3, 4}, true, 52},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(waysOf(c.card, 0.001, c.pairs).first.size(), c.ways)
        << c.card.first << " " << c.card.second << " " << c.card.third << " " << c.card.fourth
        << (c.pairs ? " with pairs" : "");
  }
}

// -0 and 0 are one value, where only the zero's sign tells two solutions
// apart; where it changes a later step, the ways differ.
TEST(WayOf, ZerosOfBothSignsAreOneValue) {
  const Solution plus{{0.0, -0.0, 4, 6}, 4, 0, 0, 2, 24};   // 0 + (-0 + (4 * 6))
  const Solution minus{{-0.0, 0.0, 4, 6}, 4, 0, 0, 2, 24};  // -0 + (0 + (4 * 6))
  EXPECT_TRUE(sameWay(wayOf(plus), wayOf(minus)));
  // 24 + (1 / (1 / 0)) is 24 + 0; with -0 it is 24 + -0 through -infinity.
  const Solution infinity{{24, 1, 1, 0.0}, 4, 0, 3, 3, 24};
  const Solution minusInfinity{{24, 1, 1, -0.0}, 4, 0, 3, 3, 24};
  EXPECT_FALSE(sameWay(wayOf(infinity), wayOf(minusInfinity)));
}

// The two operands of + and * in either order, not those of - and /, even
// where turning them round keeps every value.
TEST(WayOf, OnlyAddAndMultiplyTurnRound) {
  // (4 + 7) - 8 and (7 + 4) - 8, then * 8.
  EXPECT_TRUE(
      sameWay(wayOf({{4, 7, 8, 8}, 1, 0, 1, 2, 24}), wayOf({{7, 4, 8, 8}, 1, 0, 1, 2, 24})));
  // ((1 + 3) + 2) * 4 and (2 + (1 + 3)) * 4: a result and the card's 2
  // either way round, their kinds turning with them.
  EXPECT_TRUE(
      sameWay(wayOf({{1, 3, 2, 4}, 1, 0, 0, 2, 24}), wayOf({{2, 1, 3, 4}, 2, 0, 0, 2, 24})));
  // ((3 * 3) - 9) - -24 and (9 - (3 * 3)) - -24: 9 - 9 both, a result less
  // the card's 9 in one, the card's 9 less a result in the other.
  EXPECT_FALSE(
      sameWay(wayOf({{3, 3, 9, -24}, 1, 2, 1, 1, 24}), wayOf({{9, 3, 3, -24}, 2, 1, 2, 1, 24})));
  // 4 * (5 - (-4 / 4)) and 4 * (5 - (4 / -4)): -1 both.
  EXPECT_FALSE(
      sameWay(wayOf({{4, 5, -4, 4}, 4, 2, 1, 3, 24}), wayOf({{4, 5, 4, -4}, 4, 2, 1, 3, 24})));
  // ((8 / 2) * 6) + 0 and ((2 / 8) * 6) + 0: 8 / 2 is not 2 / 8.
  EXPECT_FALSE(
      sameWay(wayOf({{8, 2, 6, 0}, 1, 3, 2, 0, 24}), wayOf({{2, 8, 6, 0}, 1, 3, 2, 0, 24})));
  // (7 - 4) * 8 and (4 - 7) * 8, whatever their values.
  EXPECT_FALSE(
      sameWay(wayOf({{7, 4, 8, 1}, 1, 1, 2, 2, 24}), wayOf({{4, 7, 8, 1}, 1, 1, 2, 2, 24})));
}

}  // namespace
}  // namespace card24_test
