#include "play/hint.h"

#include "play/card_view.h"
#include "solver/shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

std::vector<std::string> hintTexts(const Hint& hint) {
  std::vector<std::string> texts;
  for (int i = 0; i < hint.count; ++i) {
    texts.emplace_back(hint.line[i].text, hint.line[i].length);
  }
  return texts;
}

// A card's hint, as its record gives it: the steps of the console's first
// line where there is one, else of the pairing form's first, else nothing.
TEST(Hint, FirstWayOfCard) {
  struct Case {
    Card card;
    double margin;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Six digits, as the line writes them.
      {{3, 3, 8, 8},
       0.001,
       {"8 / 3 = 2.66667", "3 - 2.66667 = 0.333333", "8 / (3 - (8 / 3)) = 24"}},
      // The console's first line, not the pairing form's (7 * 8) - (8 * 4).
      {{4, 7, 8, 8}, 0.001, {"4 + 7 = 11", "11 - 8 = 3", "((4 + 7) - 8) * 8 = 24"}},
      // The card in any order: the search's.
      {{4, 3, 2, 1}, 0.001, {"1 + 2 = 3", "3 + 3 = 6", "((1 + 2) + 3) * 4 = 24"}},
      // Only the pairing form has one.
      {{5, 5, 5, 5}, 0.001, {"5 * 5 = 25", "5 / 5 = 1", "(5 * 5) - (5 / 5) = 24"}},
      {{1, 1, 1, 1}, 0.001, {}},
      {{1, 2, 3, 4}, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(viewCard(c.card, c.margin).hint, c.lines)
        << c.card.first << " " << c.card.second << " " << c.card.third << " " << c.card.fourth
        << " under " << c.margin;
  }
}

// Each shape's steps in the order in which it computes them, on 1 2 3 4
// with +, * and -, whose steps all differ.
TEST(HintFor, StepsInTheOrderOfEachShape) {
  struct Case {
    int shape;
    double value;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, 5, {"1 + 2 = 3", "3 * 3 = 9", "((1 + 2) * 3) - 4 = 5"}},
      {2, 3, {"2 * 3 = 6", "1 + 6 = 7", "(1 + (2 * 3)) - 4 = 3"}},
      {3, 3, {"2 * 3 = 6", "6 - 4 = 2", "1 + ((2 * 3) - 4) = 3"}},
      {4, -1, {"3 - 4 = -1", "2 * -1 = -2", "1 + (2 * (3 - 4)) = -1"}},
      {PairShape, -3, {"1 + 2 = 3", "3 - 4 = -1", "(1 + 2) * (3 - 4) = -3"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hintTexts(hintFor({{1, 2, 3, 4}, c.shape, Add, Multiply, Subtract, c.value})),
              c.lines)
        << "shape " << c.shape;
  }
  // An infinity along the way, as %g writes it.
  EXPECT_EQ(hintTexts(hintFor({{24, 1, 1, 0}, 4, Add, Divide, Divide, 24})),
            (std::vector<std::string>{"1 / 0 = inf", "1 / inf = 0", "24 + (1 / (1 / 0)) = 24"}));
}

}  // namespace
}  // namespace card24_test
