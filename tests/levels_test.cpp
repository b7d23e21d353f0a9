/*
 * Checks the level a card is given, the sentence that explains it, and the names of the levels. A
 * table of chosen cards fixes level and reason word for word, while a sweep over whole-number
 * cards fixes how many fall in each level. Both get their levels through one helper, so they share
 * the same margin. No test leaves state behind for another.
 */
#include "play/levels.h"

#include "play/card_view.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

// A card's level as the page deals it, at a margin of 0.001.
CardLevel levelAtDealtMargin(const Card& card) {
  // The margin matters for ways through fractions: in doubles 8 / (3 - 8 / 3) comes out just below
  // 24, not equal to it.
  return levelOfCard(card, 0.001);
}

TEST(LevelOf, CardsAndTheirReasons) {
  struct Case {
    Card card;
    Level level;
    const char* reason;
  };
  // The rows mark the borders between levels. Three ways are easy for 4 7 8 8 but hard for 0.5 2 7
  // 9, where all need a fraction; two ways are medium for 3 7 9 13, where one needs none, but hard
  // for 1 4 5 6.
  const Case cases[] = {
      // 8 / (3 - 8 / 3), through 8 / 3.
      {{3, 3, 8, 8}, Level::Hard, "hard: only one way makes 24, and it needs a fraction"},
      // (5 - 1 / 5) * 5, and 7 * (3 + 3 / 7).
      {{1, 5, 5, 5}, Level::Hard, "hard: only one way makes 24, and it needs a fraction"},
      {{3, 3, 7, 7}, Level::Hard, "hard: only one way makes 24, and it needs a fraction"},
      // The pairing form's 5 * 5 - 5 / 5, through 25 and 1.
      {{5, 5, 5, 5}, Level::Hard, "hard: only one way makes 24"},
      // 4 / (1 - 5 / 6) and 6 / (5 / 4 - 1).
      {{1, 4, 5, 6}, Level::Hard, "hard: both ways need a fraction"},
      // (0.5 + 7) * 2 + 9, 2 * (9 - 0.5) + 7 and (2 - 0.5) * (7 + 9).
      {{0.5, 2, 7, 9}, Level::Hard, "hard: all 3 ways need a fraction"},
      {{1, 2, 3, 4}, Level::Easy, "easy: 4 different ways make 24"},
      {{4, 7, 8, 8}, Level::Easy, "easy: 3 different ways make 24"},
      {{1, 5, 7, 12}, Level::Easy, "easy: 22 different ways make 24"},
      {{6, 6, 6, 6}, Level::Medium, "medium: 2 different ways make 24"},
      // (7 - 13 / 3) * 9 needs a fraction, the pairing form's
      // 7 * 9 - 13 * 3 none: its two pairs are its first two steps.
      {{3, 7, 9, 13}, Level::Medium, "medium: 2 different ways make 24"},
      // Only the pairing form: (1 + 1) * (5 + 7) and (1 - 7) * (1 - 5).
      {{1, 1, 5, 7}, Level::Medium, "medium: 2 different ways make 24"},
      // Negative numbers are whole: -3 * (1 - -3 * -3) through 9 and -8,
      // (-3 + -3) * (-3 - 1) through -6 and -4.
      {{-3, -3, -3, 1}, Level::Medium, "medium: 2 different ways make 24"},
      {{1, 1, 1, 1}, Level::None, ""},
  };
  for (const Case& c : cases) {
    const CardLevel level = levelAtDealtMargin(c.card);
    // std::to_string writes six decimals, so a failing row shows 0.5 as 0.500000.
    const std::string name = std::to_string(c.card.first) + " " + std::to_string(c.card.second) +
                             " " + std::to_string(c.card.third) + " " +
                             std::to_string(c.card.fourth);
    EXPECT_EQ(level.level, c.level) << name;
    EXPECT_EQ(level.reason, c.reason) << name;
  }
}

// Of the 1820 cards of 1 to 13, the 1362 that some bracketing makes 24.
TEST(LevelOf, CardsOfOneToThirteen) {
  // Indexed by the level's numeric value, which must stay within 0 to 3, or the increment below
  // writes outside the array.
  int count[4] = {};
  for (int a = 1; a <= 13; ++a) {
    // Starting at the number before keeps the four in nondecreasing order, so 3 3 8 8 is counted
    // once and 8 3 8 3 not again.
    for (int b = a; b <= 13; ++b) {
      for (int c = b; c <= 13; ++c) {
        for (int d = c; d <= 13; ++d) {
          ++count[static_cast<int>(
              levelAtDealtMargin({double(a), double(b), double(c), double(d)}).level)];
        }
      }
    }
  }
  // The four totals add up to 1820, so a card that changes level alters two of them, but opposite
  // moves between the same two levels cancel out.
  EXPECT_EQ(count[static_cast<int>(Level::None)], 458);
  EXPECT_EQ(count[static_cast<int>(Level::Easy)], 515);
  EXPECT_EQ(count[static_cast<int>(Level::Medium)], 379);
  EXPECT_EQ(count[static_cast<int>(Level::Hard)], 468);
}

TEST(LevelName, EachLevel) {
  const struct {
    Level level;
    const char* name;
  } cases[] = {
      {Level::None, ""}, {Level::Easy, "easy"}, {Level::Medium, "medium"}, {Level::Hard, "hard"}};
  for (const auto& c : cases) {
    // The numeric value labels a failure because the name of None is empty.
    EXPECT_STREQ(levelName(c.level), c.name) << static_cast<int>(c.level);
  }
}

}  // namespace
}  // namespace card24_test
