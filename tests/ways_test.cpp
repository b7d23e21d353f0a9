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

Ways waysOf(const std::vector<Solution>& solutions) {
  std::vector<std::size_t> firstOfWay(solutions.size());
  groupWays(solutions.data(), solutions.size(), firstOfWay.data());
  Ways ways;
  std::vector<int> wayAt(solutions.size(), -1);
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    // The first of a way is its own first.
    const std::size_t first = firstOfWay[i];
    if (first > i || firstOfWay[first] != first) {
      ADD_FAILURE() << "solution " << i << " has " << first << " as the first of its way";
      return {};
    }
    if (first == i) {
      wayAt[i] = static_cast<int>(ways.first.size());
      ways.first.push_back(lineOf(solutions[i]));
      ways.lines.push_back(0);
    }
    ++ways.lines[static_cast<std::size_t>(wayAt[first])];
  }
  return ways;
}

Ways waysOf(const Card& card, double margin, bool pairs) {
  return waysOf(solutionsOf(card, margin, pairs));
}

std::string nameOf(const Card& card, bool pairs) {
  return std::to_string(card.first) + " " + std::to_string(card.second) + " " +
         std::to_string(card.third) + " " + std::to_string(card.fourth) +
         (pairs ? " with pairs" : "");
}

// Counts of whole cards: the console's four shapes alone, and with the
// pairing form. Each count turns on the letters being the card's numbers
// by value and on the arithmetic of fractions, division most of all: 3 8 8
// 8's 3 * 8 comes as (3 + 8 - 8) * 8, 3 * 8 * 8 / 8, 8 / (8 / (3 * 8)) and
// more, one way only where every division is undone.
TEST(GroupWays, CountsOfWholeCards) {
  struct Case {
    Card card;
    std::size_t withPairs;
    std::size_t consoleAlone;
  };
  const Case cases[] = {
      // (1 + 2 + 3) * 4, 1 * 2 * 3 * 4, 2 * 3 * 4 / 1, and the pairing
      // form's (1 + 3) * (2 + 4).
      {{1, 2, 3, 4}, 4, 3},
      // (4 + 7 - 8) * 8, 4 * (7 - 8 / 8), and 7 * 8 - 8 * 4.
      {{4, 7, 8, 8}, 3, 2},
      {{2, 3, 7, 9}, 3, 3},
      // 6 + 6 + 6 + 6 and 6 * 6 - 6 - 6.
      {{6, 6, 6, 6}, 2, 2},
      // 3 * 8 and (8 + 8 * 8) / 3.
      {{3, 8, 8, 8}, 2, 2},
      // (1 + 1 + 2) * 6 and (1 + 1) * 2 * 6.
      {{1, 1, 2, 6}, 2, 2},
      {{3, 3, 8, 8}, 1, 1},
      {{5, 5, 5, 5}, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(waysOf(c.card, 0.001, true).first.size(), c.withPairs) << nameOf(c.card, true);
    EXPECT_EQ(waysOf(c.card, 0.001, false).first.size(), c.consoleAlone) << nameOf(c.card, false);
  }
}

// Which line comes first for each way, and how many lines each way has.
TEST(GroupWays, FirstLinesAndLinesOfEachWay) {
  struct Case {
    Card card;
    bool pairs;
    std::vector<std::string> first;
    std::vector<int> lines;
  };
  const Case cases[] = {
      // (a + b - h) * h with the letters a, b and h for 4, 7 and 8: 4 + 7
      // - 8, 7 - 8 + 4, 4 - (8 - 7) and the rest, either 8 in either place,
      // times 8 on either side. 4 * (7 - 8 / 8) in 4 lines, the two shapes
      // that put the 4 on either side, each with the two 8s.
      {{4, 7, 8, 8}, false, {"((4 + 7) - 8) * 8 = 24", "4 * (7 - (8 / 8)) = 24"}, {32, 4}},
      // With the pairing form, one way more: 7 * 8 - 8 * 4, either side of
      // each * and either 8 on the left.
      {{4, 7, 8, 8},
       true,
       {"((4 + 7) - 8) * 8 = 24", "4 * (7 - (8 / 8)) = 24", "(7 * 8) - (8 * 4) = 24"},
       {32, 4, 8}},
      // 8 / (3 - 8 / 3), either 3 and either 8 in each place.
      {{3, 3, 8, 8}, true, {"8 / (3 - (8 / 3)) = 24"}, {4}},
      // The pairing form alone: 5 * 5 - 5 / 5, in all 24 orders.
      {{5, 5, 5, 5}, true, {"(5 * 5) - (5 / 5) = 24"}, {24}},
      {{5, 5, 5, 5}, false, {}, {}},
      {{3, 8, 8, 8}, true, {"((3 + 8) - 8) * 8 = 24", "(8 + (8 * 8)) / 3 = 24"}, {510, 12}},
  };
  for (const Case& c : cases) {
    const Ways ways = waysOf(c.card, 0.001, c.pairs);
    EXPECT_EQ(ways.first, c.first) << nameOf(c.card, c.pairs);
    EXPECT_EQ(ways.lines, c.lines) << nameOf(c.card, c.pairs);
  }
}

// Two solutions, one way or two.
TEST(GroupWays, OneWayOrTwo) {
  struct Case {
    Solution x;
    Solution y;
    bool oneWay;
  };
  const Case cases[] = {
      // ((3 * 8) + 8) - 8 and ((3 + 8) - 8) * 8: 3 * 8 both.
      {{{3, 8, 8, 8}, 1, 2, 0, 1, 24}, {{3, 8, 8, 8}, 1, 0, 1, 2, 24}, true},
      // ((1 + 2) + 3) * 4 and 4 * ((3 + 2) + 1), shapes 1 and 3.
      {{{1, 2, 3, 4}, 1, 0, 0, 2, 24}, {{4, 3, 2, 1}, 3, 2, 0, 0, 24}, true},
      // (1 + (2 + 3)) * 4 and 4 * (1 + (2 + 3)), shapes 2 and 4.
      {{{1, 2, 3, 4}, 2, 0, 0, 2, 24}, {{4, 1, 2, 3}, 4, 2, 0, 0, 24}, true},
      // (1 + 3) * (2 + 4) and ((1 + 3) + 2) * 4.
      {{{1, 3, 2, 4}, PairShape, 0, 2, 0, 24}, {{1, 3, 2, 4}, 1, 0, 0, 2, 24}, false},
      // ((2 * 3) * 4) * 1 and ((2 * 3) * 4) / 1: two formulas.
      {{{2, 3, 4, 1}, 1, 2, 2, 2, 24}, {{2, 3, 4, 1}, 1, 2, 2, 3, 24}, false},
      // 2 / (1 / (3 * 4)) and ((2 * 3) * 4) / 1: x / (y / z) is x z / y.
      {{{2, 1, 3, 4}, 4, 3, 3, 2, 24}, {{2, 3, 4, 1}, 1, 2, 2, 3, 24}, true},
      // ((8 / 2) / 1) * 6 and (8 / (2 * 1)) * 6.
      {{{8, 2, 1, 6}, 1, 3, 3, 2, 24}, {{8, 2, 1, 6}, 2, 3, 2, 2, 24}, true},
      // 24 + (1 / (1 / 0)) and ((24 + 0) * 1) / 1: 24 + 0 both, in letters.
      {{{24, 1, 1, 0}, 4, 0, 3, 3, 24}, {{24, 0, 1, 1}, 1, 0, 2, 3, 24}, true},
      // (4 * (5 - (-4 / 4))) and 4 * (5 - (4 / -4)): -1 both, but -4 and 4
      // are two letters.
      {{{4, 5, -4, 4}, 4, 2, 1, 3, 24}, {{4, 5, 4, -4}, 4, 2, 1, 3, 24}, false},
      // (7 - 4) * 8 and (4 - 7) * 8.
      {{{7, 4, 8, 1}, 1, 1, 2, 2, 24}, {{4, 7, 8, 1}, 1, 1, 2, 2, -24}, false},
      // (8 / 2) * 6 + 0 and (2 / 8) * 6 + 0.
      {{{8, 2, 6, 0}, 1, 3, 2, 0, 24}, {{2, 8, 6, 0}, 1, 3, 2, 0, 1.5}, false},
      // 0 and -0 are one letter, whatever the sign does to a step:
      // 0 + (-0 + (4 * 6)), -0 + (0 + (4 * 6)); 24 + (1 / (1 / 0)), which
      // takes 1 / 0 = infinity, and 24 + (1 / (1 / -0)), -infinity.
      {{{0.0, -0.0, 4, 6}, 4, 0, 0, 2, 24}, {{-0.0, 0.0, 4, 6}, 4, 0, 0, 2, 24}, true},
      {{{24, 1, 1, 0.0}, 4, 0, 3, 3, 24}, {{24, 1, 1, -0.0}, 4, 0, 3, 3, 24}, true},
      // 2 / (3 / (1 - 1)), through 3 / 0 = infinity, is 0, but no
      // fraction; a margin above 24 lets it count. One way with the same
      // line, whichever 1 is first, and not with ((1 - 1) * 2) * 3, which
      // is the zero formula, nor with 3 / (2 / (1 - 1)).
      {{{2, 3, 1, 1}, 4, 3, 3, 1, 0}, {{2, 3, 1, 1}, 4, 3, 3, 1, 0}, true},
      {{{2, 3, 1, 1}, 4, 3, 3, 1, 0}, {{1, 1, 2, 3}, 1, 1, 2, 2, 0}, false},
      {{{2, 3, 1, 1}, 4, 3, 3, 1, 0}, {{3, 2, 1, 1}, 4, 3, 3, 1, 0}, false},
      // Its numbers as values, -0 as 0.
      {{{2, 3, 0.0, -0.0}, 4, 3, 3, 1, 0}, {{2, 3, -0.0, 0.0}, 4, 3, 3, 1, 0}, true},
  };
  for (const Case& c : cases) {
    const Solution both[2] = {c.x, c.y};
    std::size_t firstOfWay[2] = {};
    groupWays(both, 2, firstOfWay);
    EXPECT_EQ(firstOfWay[0], 0u) << lineOf(c.x);
    EXPECT_EQ(firstOfWay[1] == 0, c.oneWay) << lineOf(c.x) << " and " << lineOf(c.y);
  }
}

// 0 and -0 are one letter on a whole card: it has the ways of 0 0 4 6,
// ((0 + 0) + 4) * 6, 0 + ((0 + 4) * 6) and 23 more, first lines alike.
TEST(GroupWays, MinusZeroOnACardIsZero) {
  const Ways zeros = waysOf({0, 0, 4, 6}, 0.001, true);
  const Ways signs = waysOf({0, -0.0, 4, 6}, 0.001, true);
  EXPECT_EQ(zeros.first.size(), 25u);
  EXPECT_EQ(signs.first, zeros.first);
  EXPECT_EQ(signs.lines, zeros.lines);
}

// A margin of 30 lets every value from -6 to 54 count: 1 1 2 3 has 7514
// lines, among them the two ways that divide by 1 - 1, 2 / (3 / (1 - 1))
// and 3 / (2 / (1 - 1)), each in 2 lines.
TEST(GroupWays, DivisionsByTheZeroFormula) {
  const Ways ways = waysOf({1, 1, 2, 3}, 30, true);
  EXPECT_EQ(ways.first.size(), 602u);
  int byZero = 0;
  for (std::size_t i = 0; i < ways.first.size(); ++i) {
    if (ways.first[i].find("/ (1 - 1)") != std::string::npos) {
      EXPECT_EQ(ways.lines[i], 2) << ways.first[i];
      ++byZero;
    }
  }
  EXPECT_EQ(byZero, 2);
}

// With a margin that lets every finite value count, a card of four
// different numbers on which no step divides by 0 has 7680 lines and 1170
// ways: one for each of the different fractions that + - * / make of four
// different letters, each taken once, in any bracketing (OEIS A140606).
// On each of these cards two of those fractions have one value at one of
// the points (ways.cpp) that tell them apart: 1 3 7 35 at the first, 1 3 5
// 7 at the second, 1 6 26 40 at the third, 1 14 22 51 at the fourth. One
// point taken four times, or any one point alone, would merge them.
TEST(GroupWays, FractionsOfFourLetters) {
  const Card cards[] = {{1, 3, 7, 35}, {1, 3, 5, 7}, {1, 6, 26, 40}, {1, 14, 22, 51}};
  for (const Card& card : cards) {
    const std::vector<Solution> solutions = solutionsOf(card, 1e300, true);
    EXPECT_EQ(solutions.size(), 7680u) << nameOf(card, true);
    EXPECT_EQ(waysOf(solutions).first.size(), 1170u) << nameOf(card, true);
  }
}

// The ways of all 1820 cards of 1 to 13, added up: a fault that merges or
// parts two ways on any card changes a sum.
TEST(GroupWays, AllCardsOfOneToThirteen) {
  std::size_t withPairs = 0;
  std::size_t consoleAlone = 0;
  for (int a = 1; a <= 13; ++a) {
    for (int b = a; b <= 13; ++b) {
      for (int c = b; c <= 13; ++c) {
        for (int d = c; d <= 13; ++d) {
          const Card card{double(a), double(b), double(c), double(d)};
          withPairs += waysOf(card, 0.001, true).first.size();
          consoleAlone += waysOf(card, 0.001, false).first.size();
        }
      }
    }
  }
  EXPECT_EQ(withPairs, 3894u);
  EXPECT_EQ(consoleAlone, 3390u);
}

}  // namespace
}  // namespace card24_test
