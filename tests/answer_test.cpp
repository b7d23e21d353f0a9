#include "play/answer.h"

#include "play/pairs.h"
#include "solver/search.h"
#include "solver/solution_line.h"

#include "support/collected_solutions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using card24::AnswerFault;
using card24::Card;

struct AnswerCase {
  std::string text;
  Card card;
  double margin;
  const char* sentence;
};

std::string verdictSentence(const card24::AnswerVerdict& verdict) {
  char sentence[card24::AnswerSentenceCapacity];
  const std::size_t length = card24::writeAnswerSentence(sentence, verdict);
  EXPECT_LT(length, sizeof sentence);
  EXPECT_EQ(std::strlen(sentence), length);
  return std::string(sentence, length);
}

const Card Card3388{3, 3, 8, 8};
const Card Card1234{1, 2, 3, 4};
const Card Card24110{24, 1, 1, 0};
const Card CardMinus4{-4, 6, 1, 1};
const char* const Right = "Right: it makes 24.";

const AnswerCase AnswerCases[] = {
    // The value, with as many digits as tell it from 24.
    {"8/(3-8/3)", Card3388, 0.001, Right},
    {"8/(3-8/3)", Card3388, 0, "It makes 23.99999999999999, not 24 within the margin."},
    {"8/(3-8/3)", Card3388, 1.2e-14, "It makes 23.99999999999999, not 24 within the margin."},
    {"8/(3-8/3)", Card3388, 2e-14, Right},
    {"8*3-8+3", Card3388, 0.001, "It makes 19, not 24 within the margin."},
    {"1+2*3*4", Card1234, 1.5, "Right: it makes 25, within the margin of 24."},
    {"8/(3-8/3)", Card3388, 1e-20, "It makes 23.99999999999999, not 24 within the margin."},
    {"24+4e-15*1*1",
     {24, 4e-15, 1, 1},
     1e-15,
     "It makes 24.000000000000004, not 24 within the margin."},
    {"1*2*3*4", Card1234, 0, "It makes 24, but no value counts within this margin."},
    {"1e308*10*1*1", {1e308, 10, 1, 1}, 0.001, "It makes infinity, not 24 within the margin."},
    {"1e308*10-1e308*10",
     {1e308, 10, 1e308, 10},
     0.001,
     "It makes no number, not 24 within the margin."},
    {"(5*5)-(5/5)", {5, 5, 5, 5}, 0.001, Right},
    {"(11+1)*(1+1)", {1, 1, 1, 11}, 0.001, Right},
    // Precedence, and left to right within a rank.
    {"4*5+2*2", {4, 5, 2, 2}, 0.001, Right},
    {"2+2*5*4", {4, 5, 2, 2}, 0.001, "It makes 42, not 24 within the margin."},
    {"24-4-4*1", {24, 4, 4, 1}, 0.001, "It makes 16, not 24 within the margin."},
    {"24/2/2*4", {24, 2, 2, 4}, 0.001, Right},
    {"(((8)))/((3)-(8/3))", Card3388, 0.001, Right},
    // The signs beyond ASCII and x.
    {"8 \xC3\xB7 (3 \xE2\x88\x92 8 \xC3\xB7 3)", Card3388, 0.001, Right},
    {"5 \xC3\x97 (5 \xE2\x88\x92 1 \xC3\xB7 5)", {1, 5, 5, 5}, 0.0001, Right},
    {"1x2x3X4", Card1234, 0.001, Right},
    // Signs, only where no value stands before them; matched by value.
    {"-4*(1-(1+6))", CardMinus4, 0.001, Right},
    {"(1-(1+6))*(-4)", CardMinus4, 0.001, Right},
    {"(1-(1+6))*-4", CardMinus4, 0.001, Right},
    {"(1-(1+6))*\xE2\x88\x92"
     "4",
     CardMinus4, 0.001, Right},
    {"(1-(1+6))*4", CardMinus4, 0.001, "4 is not on the card."},
    {"(1-(1+6))--4", CardMinus4, 0.001, "It makes -2, not 24 within the margin."},
    {"+8.0/(3-8/3e0)", Card3388, 0.001, Right},
    {"8.0000000000000000000000000001/(3-8/3)", Card3388, 0.001, Right},
    {"24+1*1*1e-400", Card24110, 0.001, Right},
    // Division by zero: a fault only where the value misses.
    {"3/(8-8)*3", Card3388, 0.001, "It divides 3 by zero."},
    {"(1-1)/0+24", Card24110, 0.001, "It divides 0 by zero."},
    {"24+1/(1/0)", Card24110, 0.001, Right},
    {"24+1/(1/-0)", Card24110, 0.001, Right},
    // The numbers: off the card first, then one too many, then left out.
    {"8/(3-8/3)+0", Card3388, 0.001, "0 is not on the card."},
    {"33-8-8", Card3388, 0.001, "33 is not on the card."},
    {"8*3*3", Card3388, 0.001, "The card's 8 is left out."},
    {"8*3*8", Card3388, 0.001, "The card's 3 is left out."},
    {"8*8*8", Card3388, 0.001, "8 is used more times than the card has it."},
    {"8*8*8*3*0", Card3388, 0.001, "0 is not on the card."},
    {"8/(3-8/3)*1", Card3388, 0.001, "1 is not on the card."},
    {"0.0000000000000000000000001+8/(3-8/3)", Card3388, 0.001,
     "The number at character 1 is not on the card."},
    // Reading: where it stops and what stands there.
    {"", Card3388, 0.001, "Type an expression of the card's four numbers."},
    {" \t\n\v\f\r", Card3388, 0.001, "Type an expression of the card's four numbers."},
    {"8/(3-8/3", Card3388, 0.001, "Not an expression: the reading stops at character 9, the end."},
    {"8/(3-8/3))", Card3388, 0.001, "Not an expression: the reading stops at character 10, \")\"."},
    {"33-8-8)", Card3388, 0.001, "Not an expression: the reading stops at character 7, \")\"."},
    {"8(3-8/3)", Card3388, 0.001, "Not an expression: the reading stops at character 2, \"(\"."},
    {"()", Card3388, 0.001, "Not an expression: the reading stops at character 2, \")\"."},
    {"8*", Card3388, 0.001, "Not an expression: the reading stops at character 3, the end."},
    {"8 + - 3", Card3388, 0.001,
     "Not an expression: the reading stops at character 6, white space."},
    {"-(8)", Card3388, 0.001, "Not an expression: the reading stops at character 2, \"(\"."},
    {"8 \xC3\xB7 (3 \xE2\x88\x92 8 \xC3\xB7 3))", Card3388, 0.001,
     "Not an expression: the reading stops at character 16, \")\"."},
    {"8\xC3\xB7\xC3\xB7"
     "3",
     Card3388, 0.001, "Not an expression: the reading stops at character 3, \"\xC3\xB7\"."},
    {"3--\xE2\x88\x92"
     "3",
     Card3388, 0.001, "Not an expression: the reading stops at character 4, \"\xE2\x88\x92\"."},
    {"\xC3\x97"
     "8",
     Card3388, 0.001, "Not an expression: the reading stops at character 1, \"\xC3\x97\"."},
    {std::string("8/(3-8/3)\0", 10), Card3388, 0.001,
     "Not an expression: the reading stops at character 10, a character that does not fit there."},
    {std::string("8/(3\0-8/3)", 10), Card3388, 0.001,
     "Not an expression: the reading stops at character 5, a character that does not fit there."},
    {"\xC3\xA9"
     "8",
     Card3388, 0.001,
     "Not an expression: the reading stops at character 1, a character that does not fit there."},
    {"8\xFF", Card3388, 0.001,
     "Not an expression: the reading stops at character 2, a character that does not fit there."},
    {"8<b>", Card3388, 0.001, "Not an expression: the reading stops at character 2, \"<\"."},
    {"8/(3-8/3)=24", Card3388, 0.001,
     "Not an expression: the reading stops at character 10, \"=\"."},
    {"8/(3-8/3)\"", Card3388, 0.001,
     "Not an expression: the reading stops at character 10, a quotation mark."},
    {"1e+/(3-8/3)", Card3388, 0.001, "Not an expression: the reading stops at character 4, \"/\"."},
    {"1e400", Card3388, 0.001, "The number at character 1 is too large for a double."},
    {"0+8/(3-8/1e400)", Card3388, 0.001, "The number at character 10 is too large for a double."},
};

TEST(AnswerTest, JudgesEachAnswerOfTheTable) {
  for (const AnswerCase& c : AnswerCases) {
    const card24::AnswerVerdict verdict =
        card24::judgeAnswer(c.text.data(), c.text.size(), c.card, c.margin);
    EXPECT_EQ(verdictSentence(verdict), c.sentence) << c.text;
    EXPECT_EQ(verdict.fault == AnswerFault::None, std::strncmp(c.sentence, "Right:", 6) == 0)
        << c.text;
  }
}

// Every line the search gives for a card, and every line of the pairing
// form, read back without its " = " and value, is right for its card and
// makes the line's value, bit for bit.
TEST(AnswerTest, JudgesEverySolutionLineOfTheCardsOneToThirteenRight) {
  std::vector<card24::Solution> solutions;
  std::size_t judged = 0;
  for (int a = 1; a <= 13; ++a) {
    for (int b = a; b <= 13; ++b) {
      for (int c = b; c <= 13; ++c) {
        for (int d = c; d <= 13; ++d) {
          const Card card{double(a), double(b), double(c), double(d)};
          solutions.clear();
          card24::findSolutions(card, 0.001, solutionsInto(solutions));
          card24::searchPairs(card, 0.001, solutionsInto(solutions));
          for (const card24::Solution& solution : solutions) {
            char line[card24::SolutionLineCapacity];
            const std::string text(line, card24::formatSolution(line, solution));
            const std::string expression = text.substr(0, text.rfind(" = "));
            const card24::AnswerVerdict verdict =
                card24::judgeAnswer(expression.data(), expression.size(), card, 0.001);
            ASSERT_EQ(verdict.fault, AnswerFault::None) << text << verdictSentence(verdict);
            ASSERT_EQ(std::memcmp(&verdict.value, &solution.value, sizeof verdict.value), 0)
                << text;
            ++judged;
          }
        }
      }
    }
  }
  // The cards have solutions in both forms, so a search that gave none
  // would not pass.
  EXPECT_GT(judged, 80000u);
}

}  // namespace
}  // namespace card24_test
