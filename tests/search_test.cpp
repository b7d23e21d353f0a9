#include "solver/search.h"

#include "solver/arrangement.h"
#include "solver/operators.h"
#include "solver/solution_line.h"
#include "solver/target.h"
#include "support/collected_lines.h"
#include "support/collected_solutions.h"
#include "support/memory_system.h"
#include "support/shape_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

const double Infinity = std::numeric_limits<double>::infinity();

struct SearchResult {
  std::vector<std::string> lines;
  int count;
  Card cardAfter;
};

SearchResult search(Card card, double margin) {
  CollectedLines output;
  int count = 0;
  searchCard(card, margin, count, linesInto(output));
  return {output.lines(), count, card};
}

struct CardCase {
  Card card;
  double margin;
  int count;
  std::vector<std::string> firstLines;
};

TEST(SearchCard, KnownCards) {
  const CardCase cases[] = {
      {{1, 2, 3, 4},
       0.001,
       192,
       {"((1 + 2) + 3) * 4 = 24", "(1 + (2 + 3)) * 4 = 24", "((1 * 2) * 3) * 4 = 24",
        "(1 * (2 * 3)) * 4 = 24", "1 * ((2 * 3) * 4) = 24", "1 * (2 * (3 * 4)) = 24"}},
      {{3, 3, 8, 8},
       0.001,
       4,
       {"8 / (3 - (8 / 3)) = 24", "8 / (3 - (8 / 3)) = 24", "8 / (3 - (8 / 3)) = 24",
        "8 / (3 - (8 / 3)) = 24"}},
      // 8 / (3 - 8 / 3) is 23.99999999999999, and 24 - 1.2e-14 rounds to
      // that very double: the strict test lets it through only at 2e-14.
      {{3, 3, 8, 8}, 1.2e-14, 0, {}},
      {{3, 3, 8, 8}, 2e-14, 4, {}},
      {{1, 5, 5, 5},
       0.0001,
       12,
       {"(5 - (1 / 5)) * 5 = 24", "5 * (5 - (1 / 5)) = 24", "(5 - (1 / 5)) * 5 = 24",
        "5 * (5 - (1 / 5)) = 24"}},
      {{24, 1, 1, 0}, 0.001, 858, {}},
      {{-4, 6, 1, 1}, 0.001, 44, {"-4 * (1 - (1 + 6)) = 24"}},
      // Its only solution, (11 + 1) * (1 + 1), pairs two independent terms:
      // a bracketing the search does not try.
      {{1, 1, 1, 11}, 0.001, 0, {}},
      {{1, 2, 3, 4}, 0.0, 0, {}},
      {{1, 2, 3, 4}, -1.0, 0, {}},
      {{1, 2, 3, 4}, -Infinity, 0, {}},
  };
  for (const CardCase& c : cases) {
    const SearchResult result = search(c.card, c.margin);
    // Round-trip precision, so that the margins 1.2e-14 and 2e-14 name
    // different cases.
    std::ostringstream text;
    text.precision(std::numeric_limits<double>::max_digits10);
    text << c.card.first << " " << c.card.second << " " << c.card.third << " " << c.card.fourth
         << " margin " << c.margin;
    const std::string name = text.str();
    EXPECT_EQ(result.count, c.count) << name;
    EXPECT_EQ(static_cast<int>(result.lines.size()), c.count) << name;
    ASSERT_GE(result.lines.size(), c.firstLines.size()) << name;
    EXPECT_TRUE(std::equal(c.firstLines.begin(), c.firstLines.end(), result.lines.begin())) << name;
  }
}

TEST(SearchCard, RepeatedValuesRepeatLines) {
  const SearchResult result = search({24, 1, 1, 0}, 0.001);
  EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), "24 + (1 / (1 / 0)) = 24"), 2);
  const SearchResult fives = search({5, 1, 5, 5}, 0.0001);
  ASSERT_EQ(fives.lines.size(), 12u);
  for (size_t i = 0; i < fives.lines.size(); ++i) {
    EXPECT_EQ(fives.lines[i], i % 2 == 0 ? "(5 - (1 / 5)) * 5 = 24" : "5 * (5 - (1 / 5)) = 24");
  }
}

TEST(SearchCard, TypedOrderDoesNotChangeTheLines) {
  EXPECT_EQ(search({4, 3, 2, 1}, 0.001).lines, search({1, 2, 3, 4}, 0.001).lines);
  EXPECT_EQ(search({6, 1, -4, 1}, 0.001).lines, search({-4, 6, 1, 1}, 0.001).lines);
}

TEST(SearchCard, WideMarginWritesTheValueAsComputed) {
  const std::vector<std::string> lines = search({1, 2, 3, 4}, 1.5).lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1 + ((2 * 3) * 4) = 25"), lines.end());
}

TEST(SearchCard, RaisesTheCounterWithoutResettingIt) {
  CollectedLines output;
  Card card{1, 2, 3, 4};
  int count = 5;
  searchCard(card, 0.001, count, linesInto(output));
  EXPECT_EQ(count, 197);
}

// Once the output refuses a line the search offers it no more, its count
// holds only the lines written whole, and the card still ends descending.
TEST(SearchCard, StopsOnceOutputRefusesALine) {
  CollectedLines output;
  output.room = 2;
  int count = 0;
  Card card{3, 1, 4, 2};
  searchCard(card, 0.001, count, linesInto(output));
  EXPECT_EQ(output.text, "((1 + 2) + 3) * 4 = 24\n(1 + (2 + 3)) * 4 = 24\n");
  EXPECT_EQ(output.calls, 3);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(card.first, 4);
  EXPECT_EQ(card.fourth, 1);
}

// Also where no order hits anything, so that none need be made.
TEST(SearchCard, LeavesTheCardDescending) {
  for (double margin : {0.001, 0.0}) {
    const Card after = search({2, -1, 7, 2}, margin).cardAfter;
    EXPECT_EQ(after.first, 7) << margin;
    EXPECT_EQ(after.second, 2) << margin;
    EXPECT_EQ(after.third, 2) << margin;
    EXPECT_EQ(after.fourth, -1) << margin;
  }
}

// The search as its definition reads: each arrangement in turn, then every
// triple of operators, o3 fastest, with the four shapes in order, each
// value that hits written as its line.
SearchResult literalSearch(Card card, double margin) {
  SearchResult result{{}, 0, card};
  Card& arranged = result.cardAfter;
  for (int k = 0; k < ArrangementCount; ++k) {
    arrangeCard(arranged.first, arranged.second, arranged.third, arranged.fourth, k);
    const double a = arranged.first;
    const double b = arranged.second;
    const double c = arranged.third;
    const double d = arranged.fourth;
    const NumberText texts[4] = {numberText(a), numberText(b), numberText(c), numberText(d)};
    for (int o1 = 0; o1 < OperatorCount; ++o1) {
      for (int o2 = 0; o2 < OperatorCount; ++o2) {
        for (int o3 = 0; o3 < OperatorCount; ++o3) {
          for (int shape = 1; shape <= 4; ++shape) {
            const double value = shapeValue(shape, a, b, c, d, o1, o2, o3);
            if (hitsTarget(value, margin)) {
              char line[SolutionLineCapacity];
              const std::size_t length = formatSolutionLine(line, shape, texts, o1, o2, o3, value);
              // Without its line end, as CollectedLines gives the lines.
              result.lines.emplace_back(line, length - 1);
              ++result.count;
            }
          }
        }
      }
    }
  }
  return result;
}

// A card and a margin, with every digit that tells two doubles apart.
std::string describe(const Card& card, double margin) {
  char text[160];
  std::snprintf(text, sizeof text, "card %.17g %.17g %.17g %.17g, margin %.17g", card.first,
                card.second, card.third, card.fourth, margin);
  return text;
}

// The numbers of the generated cards: whole ones, fractions, signed zeros,
// values near the largest and smallest doubles and subnormals.
const double CardNumbers[] = {1,      2,       3,        4,        6,   8,    13,    24,
                              0.5,    1.0 / 3, 7.25,     -4,       0.0, -0.0, 1e300, -1e300,
                              1e-300, 1e-310,  4.9e-324, 1.0 / 24, 12,  -24};

// Cards whose numbers repeat in every pattern, typed in several orders:
// the search reuses the screens of repeated orders.
std::vector<Card> generatedCards() {
  // Which of four drawn numbers each place takes.
  const int patterns[][4] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 0, 1},
                             {1, 0, 0, 0}, {0, 1, 1, 2}, {1, 2, 0, 1}, {0, 1, 2, 3}};
  std::vector<Card> cards = {{3, 3, 8, 8}, {24, 1, 1, 0}, {1, 5, 5, 5}};
  // A fixed sequence that every platform draws alike (a linear
  // congruential generator, not a library distribution).
  std::uint32_t state = 2024;
  const auto draw = [&state] {
    state = state * 1664525u + 1013904223u;
    return CardNumbers[(state >> 16) % (sizeof CardNumbers / sizeof CardNumbers[0])];
  };
  for (int round = 0; round < 6; ++round) {
    for (const auto& pattern : patterns) {
      const double drawn[4] = {draw(), draw(), draw(), draw()};
      cards.push_back({drawn[pattern[0]], drawn[pattern[1]], drawn[pattern[2]], drawn[pattern[3]]});
    }
  }
  return cards;
}

// searchCard must give exactly what the literal loop gives: the same lines
// in the same order, the same count and the card left with the same values
// (0 and -0 compare equal there; which of them ends where is not
// observable). Margins from none to every value, with the ulp edges of 24.
TEST(SearchCard, SearchesAsTheLiteralLoopDoes) {
  const double ulpAbove = std::nextafter(Target, Infinity) - Target;
  const double ulpBelow = Target - std::nextafter(Target, 0.0);
  const double margins[] = {
      0,     -1,   -Infinity, ulpBelow, ulpAbove, ulpAbove / 2, ulpAbove * 1.5, 1e-15,   1.2e-14,
      2e-14, 1e-9, 0.001,     0.5,      2,        100,          1e300,          Infinity};
  int failures = 0;
  for (const Card& card : generatedCards()) {
    for (double margin : margins) {
      const std::string name = describe(card, margin);
      const SearchResult want = literalSearch(card, margin);
      const SearchResult got = search(card, margin);
      if (got.lines != want.lines) {
        size_t i = 0;
        while (i < got.lines.size() && i < want.lines.size() && got.lines[i] == want.lines[i]) {
          ++i;
        }
        ADD_FAILURE() << name << ": " << got.lines.size() << " lines for " << want.lines.size()
                      << ", first differing at " << i << ": \""
                      << (i < got.lines.size() ? got.lines[i] : "none") << "\" for \""
                      << (i < want.lines.size() ? want.lines[i] : "none") << "\"";
        ++failures;
      }
      EXPECT_EQ(got.count, want.count) << name;
      EXPECT_TRUE(got.cardAfter.first == want.cardAfter.first &&
                  got.cardAfter.second == want.cardAfter.second &&
                  got.cardAfter.third == want.cardAfter.third &&
                  got.cardAfter.fourth == want.cardAfter.fourth)
          << name << ": left as " << describe(got.cardAfter, margin);
      ASSERT_LT(failures, 10) << "and more";
    }
  }
}

// findSolutions gives searchCard's lines as values: formatted, they are the
// same lines in the same order, and the card is left as it was.
TEST(FindSolutions, GivesTheLinesOfSearchCard) {
  for (const Card& card : generatedCards()) {
    for (double margin : {0.0, 1e-9, 0.001, 2.0, 1e300}) {
      const std::string name = describe(card, margin);
      Card given = card;
      std::vector<Solution> solutions;
      findSolutions(given, margin, solutionsInto(solutions));
      std::vector<std::string> lines;
      for (const Solution& solution : solutions) {
        char line[SolutionLineCapacity];
        lines.emplace_back(line, formatSolution(line, solution) - 1);
      }
      ASSERT_EQ(lines, search(card, margin).lines) << name;
      EXPECT_TRUE(given.first == card.first && given.second == card.second &&
                  given.third == card.third && given.fourth == card.fourth)
          << name;
    }
  }
}

// A sink that wants no more stops the search: it is offered one solution
// past its room and no other, and what it kept is the start of them all.
TEST(FindSolutions, StopsWhenTheSinkWantsNoMore) {
  const Card card{1, 2, 3, 4};
  std::vector<Solution> all;
  findSolutions(card, 0.001, solutionsInto(all));
  ASSERT_EQ(all.size(), 192u);
  for (int room : {0, 1, 7, 191}) {
    LimitedSolutions limited;
    limited.room = room;
    findSolutions(card, 0.001, solutionsInto(limited));
    EXPECT_EQ(limited.offered, room + 1) << room;
    ASSERT_EQ(limited.kept.size(), static_cast<std::size_t>(room));
    for (int i = 0; i < room; ++i) {
      EXPECT_EQ(limited.kept[i].shape, all[i].shape) << room << " " << i;
      EXPECT_EQ(limited.kept[i].o3, all[i].o3) << room << " " << i;
    }
  }
}

// The card with every choice of signs for its zeros.
std::vector<Card> signsOfZeros(const Card& card) {
  std::vector<Card> cards;
  for (int signs = 0; signs < 16; ++signs) {
    double n[4] = {card.first, card.second, card.third, card.fourth};
    bool chosen = true;
    for (int i = 0; i < 4; ++i) {
      if ((signs >> i & 1) != 0) {
        chosen = chosen && n[i] == 0;
        n[i] = -n[i];
      }
    }
    if (chosen) {
      cards.push_back({n[0], n[1], n[2], n[3]});
    }
  }
  return cards;
}

// In the four shapes every step takes one of the card's numbers, so a zero
// of the other sign changes at most the sign of a zero, an infinity or a
// NaN along the way, never whether a value hits: the search takes 0 and -0
// as the same number when it reuses the screens of repeated orders. The
// cards divide by their zeros and back, 24 + (1 / (1 / 0)) among them;
// under the wider margins 0 hits too.
TEST(SearchCard, TheSignOfAZeroChangesNoHit) {
  const Card cards[] = {{0, 0, 3, 8}, {0, 0, 0, 24}, {0, 6, 0, 4}, {24, 1, 1, 0}, {2, 0, 12, 0}};
  for (const Card& card : cards) {
    for (double margin : {0.001, 24.5, 1e300, Infinity}) {
      const SearchResult positive = literalSearch(card, margin);
      for (const Card& withSigns : signsOfZeros(card)) {
        const std::string name = describe(withSigns, margin);
        const SearchResult want = literalSearch(withSigns, margin);
        EXPECT_EQ(want.lines, positive.lines) << name;
        const SearchResult got = search(withSigns, margin);
        EXPECT_EQ(got.lines, want.lines) << name;
        EXPECT_EQ(got.count, want.count) << name;
      }
    }
  }
}

// Where a number is infinite, which the dialogue never reads, the sign of
// a zero can matter: 24 / ((1 / 0) + infinity) is 0, and with -0 a NaN.
TEST(SearchCard, TheSignOfAZeroMattersBesideAnInfinity) {
  const Card card{24, 1, 0, Infinity};
  EXPECT_NE(literalSearch({24, 1, -0.0, Infinity}, 100).lines, literalSearch(card, 100).lines);
}

TEST(PrintOperator, WritesTheSymbolAloneToStandardOutput) {
  MemorySystem system("");
  for (int code : {Add, Subtract, Multiply, Divide}) {
    printOperator(code);
  }
  EXPECT_EQ(system.out(), "+-*/");
  EXPECT_EQ(system.outputWrites(), 4);
  EXPECT_EQ(system.err(), "");
}

using TryShape = void (*)(double, double, double, double, int, int, int, double, int&, LineOutput);

// Each shape with four distinct numbers and three operators whose operands
// do not commute, so a swapped operand or bracket shows in the value.
TEST(TryShape, EachShapeWritesItsBracketsAndValue) {
  struct Case {
    TryShape tryShape;
    std::string line;
  };
  const Case cases[] = {
      {tryShape1, "((20 - 8) / 2) - 1 = 5"},
      {tryShape2, "(20 - (8 / 2)) - 1 = 15"},
      {tryShape3, "20 - ((8 / 2) - 1) = 17"},
      {tryShape4, "20 - (8 / (2 - 1)) = 12"},
  };
  for (const Case& c : cases) {
    CollectedLines output;
    int count = 0;
    c.tryShape(20, 8, 2, 1, Subtract, Divide, Subtract, Infinity, count, linesInto(output));
    EXPECT_EQ(output.text, c.line + "\n");
    EXPECT_EQ(count, 1);
  }
}

TEST(TryShape, PrintsOnlyWhatHitsTheTarget) {
  CollectedLines output;
  int count = 0;
  const LineOutput into = linesInto(output);
  tryShape2(1, 2, 3, 4, Add, Add, Multiply, 0.001, count, into);
  tryShape2(1, 2, 3, 4, Add, Multiply, Multiply, 0.001, count, into);  // (1 + 6) * 4 = 28
  tryShape1(1, 0, 1, 1, Divide, Add, Add, Infinity, count, into);      // infinite
  tryShape1(0, 0, 1, 1, Divide, Add, Add, Infinity, count, into);      // NaN
  EXPECT_EQ(output.text, "(1 + (2 + 3)) * 4 = 24\n");
  EXPECT_EQ(count, 1);
}

TEST(TryShape, ARefusedLineIsNotCounted) {
  CollectedLines output;
  output.room = 0;
  int count = 0;
  tryShape1(1, 2, 3, 4, Add, Add, Multiply, 0.001, count, linesInto(output));
  EXPECT_EQ(output.calls, 1);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace card24_test
