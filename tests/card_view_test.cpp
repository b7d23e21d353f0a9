/*
 * Checks the record made for a card, the sentences in it and its JSON form. viewCard takes a card
 * and a margin and fills a CardRecord, whose fields are compared with fixed text, with each other,
 * or with what searchCard, groupWays and levelOfCard give when called directly. Several fields
 * come in two versions, for the four forms alone and with the pairing form (a o b) o (c o d), and
 * much of the testing is that each sentence goes with the right version. The sentence functions
 * and the JSON writers are then tested without a search.
 */
#include "play/card_view.h"

#include "play/card_sentences.h"
#include "play/record_json.h"
#include "play/ways.h"
#include "solver/search.h"
#include "support/collected_lines.h"
#include "support/collected_solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using card24::Card;
using card24::CardRecord;

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += line;
  }
  return text;
}

// Ends in a newline, as each line in a record does, so that repeated can join copies into the
// whole text expected.
const std::string Eight = "8 / (3 - (8 / 3)) = 24\n";
const std::string NoWay1111 = "No way makes 24 from 1 1 1 1, in any bracketing.";
const std::string NotPositive = "A margin of 0 or less lets nothing count, not even an exact 24.";
// The limit quoted is just above 2^-49, half the step between doubles at 24. With the margin 1e-15
// used below, 24 - margin and 24 + margin both round to 24, and no value lies strictly between.
const std::string TooSmall =
    "A margin this small lets nothing count, not even an exact 24: a value must lie strictly "
    "between 24 - margin and 24 + margin, and in double precision both of them come out as 24 "
    "itself. An exact 24 counts with a margin above 1.7763568394002505e-15.";

TEST(ViewCard, ACardWithTheConsolesLines) {
  const CardRecord r = card24::viewCard(Card{3, 8, 3, 8}, 0.001);
  EXPECT_EQ(r.numbers, "3 8 3 8");
  EXPECT_EQ(r.lines, repeated(Eight, 4));
  EXPECT_EQ(r.count, 4);
  EXPECT_EQ(r.countLine, "4 solutions were found.");
  EXPECT_EQ(r.once, "8 / (3 - (8 / 3)) = 24   (4 times)\n");
  EXPECT_EQ(r.ways, "8 / (3 - (8 / 3)) = 24   (4 solutions)\n");
  EXPECT_EQ(r.waysCount, 1);
  EXPECT_EQ(r.waysLine, "1 way among these solutions.");
  EXPECT_EQ(r.note, "");
  EXPECT_EQ(r.notePairs, "");
  EXPECT_FALSE(r.offerPairs);
  EXPECT_EQ(r.tryFirst, "3 8 3 8 makes 24, in 1 way.");
  EXPECT_EQ(r.hintNone, "");
  EXPECT_EQ(r.dealt, "Dealt: 3 8 3 8. Solve shows its solutions.");
  EXPECT_EQ(r.reach, "some");
  EXPECT_EQ(r.level, "hard");
  EXPECT_EQ(r.levelLine, "hard: only one way makes 24, and it needs a fraction");
}

// 5 5 5 5 makes 24 only as 5 * 5 - 5 / 5, which the console never tries:
// its 24 orders give the pairing form's line 24 times.
TEST(ViewCard, ACardThatOnlyThePairingFormMakes) {
  // With no line from the four forms, waysLine is empty while waysPairsLine counts, and tryFirst
  // already speaks of the pairing form, so tryFirstPairs has nothing to add.
  const CardRecord r = card24::viewCard(Card{5, 5, 5, 5}, 0.001);
  EXPECT_EQ(r.lines, "");
  EXPECT_EQ(r.countLine, "0 solutions were found.");
  EXPECT_EQ(r.pairLines, repeated("(5 * 5) - (5 / 5) = 24\n", 24));
  EXPECT_EQ(r.pairCount, 24);
  EXPECT_EQ(r.pairCountLine, "24 more solutions in the form (a o b) o (c o d).");
  EXPECT_EQ(r.oncePairs, "(5 * 5) - (5 / 5) = 24   (24 times)\n");
  EXPECT_EQ(r.waysLine, "");
  EXPECT_EQ(r.waysPairsLine, "1 way among these solutions.");
  EXPECT_TRUE(r.offerPairs);
  EXPECT_EQ(r.note,
            "The four forms give no solution for this card, but the form (a o b) o (c o d) "
            "gives 24 solutions.");
  EXPECT_EQ(r.notePairs,
            "The four forms give no solution for this card: the solutions shown are all of the "
            "form (a o b) o (c o d).");
  EXPECT_EQ(r.tryFirst, "5 5 5 5 makes 24 only in the form (a o b) o (c o d), in 1 way.");
  EXPECT_EQ(r.tryFirstPairs, r.tryFirst);
}

// Where nothing makes 24, every sentence about the card says why: the
// margin first, then the card.
TEST(ViewCard, WhyNothingMakes24) {
  struct Case {
    Card card;
    double margin;
    std::string why;
    std::string reach;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, 0.001, NoWay1111, "some"},
      {{1, 2, 3, 4}, 0, NotPositive, "not positive"},
      {{1, 2, 3, 4}, -1, NotPositive, "not positive"},
      {{1, 2, 3, 4}, 1e-15, TooSmall, "too small"},
  };
  for (const Case& c : cases) {
    const CardRecord r = card24::viewCard(c.card, c.margin);
    EXPECT_EQ(r.count + r.pairCount, 0) << c.why;
    // The same reason must stand in all five sentence fields. hintNone is filled here because
    // there is no hint to give; for a card with solutions it is empty.
    EXPECT_EQ(r.note, c.why);
    EXPECT_EQ(r.notePairs, c.why);
    EXPECT_EQ(r.tryFirst, c.why);
    EXPECT_EQ(r.tryFirstPairs, c.why);
    EXPECT_EQ(r.hintNone, c.why);
    EXPECT_TRUE(r.hint.empty()) << c.why;
    EXPECT_FALSE(r.offerPairs) << c.why;
    EXPECT_EQ(r.reach, c.reach) << c.why;
  }
}

// The record's lines are the console's bytes: written from the solutions
// as values, they must be the lines the search writes, with its count.
TEST(ViewCard, LinesAreTheConsoles) {
  // Besides plain cards these hold -0, fractions, a negative number and two of 1e300, whose
  // product overflows to infinity.
  const Card cards[] = {{1, 2, 3, 4},    {24, 1, 1, 0},      {-4, 6, 1, 1},        {1, 5, 5, 5},
                        {-0.0, 0, 3, 8}, {2.5, -1, 7, 1e-5}, {1e300, 1e300, 1, 24}};
  for (const Card& card : cards) {
    // At 1e300 the 24 is lost in rounding, so values strictly between -1e300 and 1e300 count,
    // which gives far more lines than the usual margin.
    for (double margin : {0.001, 2.0, 1e300}) {
      CollectedLines console;
      int count = 0;
      // searchCard gets a copy, so whatever it does to its card, viewCard still gets the numbers
      // as typed.
      Card searched = card;
      card24::searchCard(searched, margin, count, linesInto(console));
      const CardRecord r = card24::viewCard(card, margin);
      EXPECT_EQ(r.lines, console.text) << r.numbers << " at " << margin;
      EXPECT_EQ(r.count, count) << r.numbers << " at " << margin;
    }
  }
}

// What Try first announces is what its reveal shows: on every card of 1 to
// 13, the number of ways it names is that of the ways among the lines to be
// shown, with the pairing form's or without; where only the pairing form
// gives lines, it says so. The level that a deal draws by is the record's.
TEST(ViewCard, TryFirstCountsTheWaysTheRevealShows) {
  // Each way is one line ending in a newline, so counting newlines counts ways.
  const auto waysIn = [](const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  };
  // Reads the number after the last ", in ", which is 5 characters long: "3 8 3 8 makes 24, in 1
  // way." gives 1. The -1 for a sentence without it can equal no count.
  const auto named = [](const std::string& sentence) {
    const std::size_t in = sentence.rfind(", in ");
    return in == std::string::npos ? -1 : std::atoi(sentence.c_str() + in + 5);
  };
  int cards = 0;
  for (int a = 1; a <= 13; ++a) {
    for (int b = a; b <= 13; ++b) {
      for (int c = b; c <= 13; ++c) {
        for (int d = c; d <= 13; ++d) {
          const Card card{double(a), double(b), double(c), double(d)};
          const CardRecord r = card24::viewCard(card, 0.001);
          EXPECT_EQ(card24::levelName(card24::levelOfCard(card, 0.001).level), r.level);
          // Cards without a solution must leave the loop here: their sentence ends in ", in any
          // bracketing.", which named would read as 0.
          if (r.count + r.pairCount == 0) {
            EXPECT_EQ(r.tryFirst, "No way makes 24 from " + r.numbers + ", in any bracketing.");
            continue;
          }
          ++cards;
          EXPECT_EQ(named(r.tryFirstPairs), waysIn(r.waysPairs)) << r.tryFirstPairs;
          const bool onlyPairs = r.count == 0;
          // The reveal without the pairing form shows ways, unless only the pairing form has
          // lines; then it shows waysPairs, and the sentence must count those.
          EXPECT_EQ(named(r.tryFirst), waysIn(onlyPairs ? r.waysPairs : r.ways)) << r.tryFirst;
          EXPECT_EQ(r.tryFirst.find("only in the form (a o b) o (c o d)") != std::string::npos,
                    onlyPairs)
              << r.tryFirst;
        }
      }
    }
  }
  // Of the 1820 cards tried, 1362 have a solution in one form or the other. The exact number
  // catches a search that loses or gains a card, which the comparisons above would miss.
  EXPECT_EQ(cards, 1362);
}

// One grouping of all the lines serves the console's too: grouped alone,
// the console's lines make the ways the record gives for them, on cards of
// 1 to 13 and at a margin that lets more count.
TEST(ViewCard, TheConsolesWaysAreThoseOfTheirLinesAlone) {
  for (double margin : {0.001, 3.0}) {
    // The steps of 3 and 2 thin out the cards, as each one is searched and grouped twice, at two
    // margins; 3.0 lets values between 21 and 27 count.
    for (int a = 1; a <= 13; a += 3) {
      for (int b = a; b <= 13; b += 2) {
        for (int c = b; c <= 13; ++c) {
          for (int d = c; d <= 13; ++d) {
            const Card card{double(a), double(b), double(c), double(d)};
            std::vector<card24::Solution> console;
            card24::findSolutions(card, margin, solutionsInto(console));
            // groupWays writes one index per solution, so the vector must have its full size
            // beforehand.
            std::vector<std::size_t> firstOfWay(console.size());
            card24::groupWays(console.data(), console.size(), firstOfWay.data());
            int ways = 0;
            for (std::size_t i = 0; i < console.size(); ++i) {
              // A solution that is the first of its way holds its own index, so these are counted:
              // 0, 0, 2, 0 would be two ways.
              ways += firstOfWay[i] == i ? 1 : 0;
            }
            const CardRecord r = card24::viewCard(card, margin);
            ASSERT_EQ(r.waysCount, ways) << r.numbers << " at " << margin;
          }
        }
      }
    }
  }
}

TEST(ViewCard, NumbersAsTheLinesWriteThem) {
  // -0 is written as 0, and 1.23456789 is rounded to six significant digits.
  EXPECT_EQ(card24::viewCard(Card{-0.0, 2.5, 1.23456789, 1e30}, 1).numbers, "0 2.5 1.23457 1e+30");
}

TEST(CardSentences, CountsInWords) {
  struct Case {
    std::string got;
    std::string want;
  };
  // 1 takes the singular and 0 the plural, like the larger counts.
  const Case cases[] = {
      {card24::pairCountSentence(1), "1 more solution in the form (a o b) o (c o d)."},
      {card24::pairCountSentence(0), "0 more solutions in the form (a o b) o (c o d)."},
      {card24::waysSentence(3), "3 different ways among these solutions."},
      {card24::waySolutions(1), "   (1 solution)"},
      {card24::waySolutions(12), "   (12 solutions)"},
      {card24::lineTimes(2), "   (2 times)"},
      {card24::emptyNote(card24::MarginReach::SomeValues, "1 1 1 11", 1, false),
       "The four forms give no solution for this card, but the form (a o b) o (c o d) gives 1 "
       "solution."},
      {card24::tryFirstSentence(card24::MarginReach::SomeValues, "1 2 3 4", 192, 80, 3),
       "1 2 3 4 makes 24, in 3 different ways."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(RecordJson, EscapesWhatJsonMustAndKeepsTheRest) {
  CardRecord r;
  // The literal is split before the f because a hex escape takes in all hex digits that follow:
  // "\x01f" would be one character.
  r.numbers =
      "a\"b\\c\nd\te\x01"
      "f\xC3\x97";
  r.count = -3;
  r.offerPairs = true;
  r.hint = {"x", "y\"z"};
  const std::string json = card24::recordJson(r);
  const std::string start =
      "{\"numbers\":\"a\\\"b\\\\c\\nd\\u0009e\\u0001f\xC3\x97\",\"lines\":\"\",";
  EXPECT_EQ(json.compare(0, start.size(), start), 0) << json;
  // The commas on both sides tie the match to a whole field, so -3 cannot be the start of a longer
  // number.
  EXPECT_NE(json.find(",\"count\":-3,"), std::string::npos) << json;
  EXPECT_NE(json.find(",\"offerPairs\":true,"), std::string::npos) << json;
  EXPECT_NE(json.find(",\"hint\":[\"x\",\"y\\\"z\"],"), std::string::npos) << json;
  // reach is the last field and is empty in a record that sets none, so this also fixes how the
  // object closes.
  const std::string end = ",\"reach\":\"\"}";
  EXPECT_EQ(json.compare(json.size() - end.size(), end.size(), end), 0) << json;
}

TEST(RecordJson, Verdicts) {
  // A mark is passed as a pointer to two numbers, from and to, and a null pointer stands for no
  // mark and is written as null.
  const std::size_t mark[] = {3, 7};
  EXPECT_EQ(card24::verdictJson(true, "Right.", nullptr),
            "{\"right\":true,\"verdict\":\"Right.\",\"mark\":null}");
  EXPECT_EQ(card24::verdictJson(false, "No \"x\".", mark),
            "{\"right\":false,\"verdict\":\"No \\\"x\\\".\",\"mark\":[3,7]}");
}

}  // namespace
}  // namespace card24_test
