#include "solver/search.h"

#include "solver/operators.h"
#include "support/captured_output.h"
#include "support/collected_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace card24 {
namespace {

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

TEST(PrintOperator, WritesTheSymbolAlone) {
  CapturedOutput output;
  for (int code : {Add, Subtract, Multiply, Divide}) {
    printOperator(code);
  }
  EXPECT_EQ(output.text(), "+-*/");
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
}  // namespace card24
