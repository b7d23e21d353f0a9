#include "play/pairs.h"

#include "solver/arrangement.h"
#include "solver/solution_line.h"

#include "support/collected_solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

const double Infinity = std::numeric_limits<double>::infinity();

std::vector<Solution> pairsOf(const Card& card, double margin) {
  std::vector<Solution> solutions;
  searchPairs(card, margin, solutionsInto(solutions));
  return solutions;
}

std::vector<std::string> linesOf(const std::vector<Solution>& solutions) {
  std::vector<std::string> lines;
  for (const Solution& solution : solutions) {
    char line[SolutionLineCapacity];
    // Without its line end.
    lines.emplace_back(line, formatSolution(line, solution) - 1);
  }
  return lines;
}

std::string text(double x) {
  const NumberText number = numberText(x);
  return std::string(number.text, static_cast<std::size_t>(number.length));
}

// The form as it reads: the numbers sorted, the 24 orders of the table's
// rows, the 64 triples with o3 fastest, (a o1 b) o2 (c o3 d) computed step
// by step, the value kept where it lies strictly within the margin, and
// the line put together here.
std::vector<std::string> literalPairs(const Card& card, double margin) {
  double sorted[4] = {card.first, card.second, card.third, card.fourth};
  std::stable_sort(sorted, sorted + 4);
  const auto step = [](double x, int code, double y) {
    return code == 0 ? x + y : code == 1 ? x - y : code == 2 ? x * y : x / y;
  };
  const char symbols[] = "+-*/";
  std::vector<std::string> lines;
  for (const auto& row : ArrangementTable) {
    const double a = sorted[row[0]];
    const double b = sorted[row[1]];
    const double c = sorted[row[2]];
    const double d = sorted[row[3]];
    for (int o1 = 0; o1 < 4; ++o1) {
      for (int o2 = 0; o2 < 4; ++o2) {
        for (int o3 = 0; o3 < 4; ++o3) {
          const double left = step(a, o1, b);
          const double right = step(c, o3, d);
          const double value = step(left, o2, right);
          if (24.0 - margin < value && value < 24.0 + margin) {
            lines.push_back("(" + text(a) + " " + symbols[o1] + " " + text(b) + ") " + symbols[o2] +
                            " (" + text(c) + " " + symbols[o3] + " " + text(d) +
                            ") = " + text(value));
          }
        }
      }
    }
  }
  return lines;
}

TEST(SearchPairs, KnownCards) {
  struct Case {
    Card card;
    double margin;
    std::size_t count;
    const char* firstLine;
  };
  const Case cases[] = {
      // (5 * 5) - (5 / 5), in each of the 24 orders of four equal numbers;
      // the four shapes find nothing on this card.
      {{5, 5, 5, 5}, 0.001, 24, "(5 * 5) - (5 / 5) = 24"},
      {{1, 1, 1, 11}, 0.001, 24, "(1 + 1) * (1 + 11) = 24"},
      {{4, 3, 2, 1}, 0.001, 50, "(1 * 2) * (3 * 4) = 24"},
      {{1, 2, 3, 4}, 0.0, 0, nullptr},
      {{1, 2, 3, 4}, -1.0, 0, nullptr},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = linesOf(pairsOf(c.card, c.margin));
    EXPECT_EQ(lines.size(), c.count) << c.card.first << " " << c.card.second;
    if (c.firstLine != nullptr && !lines.empty()) {
      EXPECT_EQ(lines[0], c.firstLine);
    }
  }
  const std::vector<std::string> lines = linesOf(pairsOf({1, 2, 3, 4}, 0.001));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "(1 + 3) * (2 + 4) = 24"), lines.end());
}

// A sink that wants no more stops the search after the one it refused.
TEST(SearchPairs, StopsWhenTheSinkWantsNoMore) {
  const Card card{1, 1, 1, 11};
  const std::size_t all = pairsOf(card, 0.001).size();
  ASSERT_GT(all, 2u);
  for (int room : {0, 1, 2}) {
    LimitedSolutions limited;
    limited.room = room;
    searchPairs(card, 0.001, solutionsInto(limited));
    EXPECT_EQ(limited.offered, room + 1) << room;
    EXPECT_EQ(limited.kept.size(), static_cast<std::size_t>(room)) << room;
  }
}

// searchPairs must give what the literal loop gives, line for line, on
// cards of whole numbers, fractions, zeros of both signs and huge values,
// at margins from none to every value; and leave the card as it was.
TEST(SearchPairs, SearchesAsTheLiteralLoopDoes) {
  const double numbers[] = {1,  2,  3,   4,       5,  6,   8,    11,   12,
                            13, 24, 0.5, 1.0 / 3, -4, 0.0, -0.0, 1e300};
  const double margins[] = {0, -1, 1e-15, 0.001, 0.5, 30, Infinity};
  std::vector<Card> cards = {{5, 5, 5, 5}, {1, 1, 1, 11}, {24, 1, 1, 0}, {3, 3, 8, 8}};
  // A fixed sequence, alike on every platform.
  std::uint32_t state = 24;
  const auto draw = [&state, &numbers] {
    state = state * 1664525u + 1013904223u;
    return numbers[(state >> 16) % (sizeof numbers / sizeof numbers[0])];
  };
  for (int i = 0; i < 60; ++i) {
    cards.push_back({draw(), draw(), draw(), draw()});
  }
  for (const Card& card : cards) {
    for (double margin : margins) {
      Card searched = card;
      std::vector<Solution> solutions;
      searchPairs(searched, margin, solutionsInto(solutions));
      char name[160];
      std::snprintf(name, sizeof name, "%.17g %.17g %.17g %.17g at %.17g", card.first, card.second,
                    card.third, card.fourth, margin);
      ASSERT_EQ(linesOf(solutions), literalPairs(card, margin)) << name;
      for (const Solution& solution : solutions) {
        EXPECT_EQ(solution.shape, PairShape) << name;
      }
      EXPECT_TRUE(searched.first == card.first && searched.second == card.second &&
                  searched.third == card.third && searched.fourth == card.fourth)
          << name;
    }
  }
}

}  // namespace
}  // namespace card24_test
