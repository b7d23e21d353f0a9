#include "play/expression.h"

#include "solver/operators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace card24_test {
namespace {

using card24::SyntaxFault;

// A number as the reading gives it: its bytes of the text and its value.
struct NumberAsTyped {
  std::string typed;
  double value;
};

struct ExpressionCase {
  std::string text;
  std::vector<NumberAsTyped> numbers;
  std::vector<card24::Step> steps;
  double value;
};

// The numbers keep their signs as typed, and the steps come in the order
// they are done, each a step of applyOperator().
const ExpressionCase ExpressionCases[] = {
    {"1+2*3-4",
     {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}},
     {{card24::Multiply, 2, 3, 6}, {card24::Add, 1, 6, 7}, {card24::Subtract, 7, 4, 3}},
     3},
    {"8 \xC3\xB7 (3 \xE2\x88\x92 8 \xC3\xB7 3)",
     {{"8", 8}, {"3", 3}, {"8", 8}, {"3", 3}},
     {{card24::Divide, 8, 3, 8.0 / 3},
      {card24::Subtract, 3, 8.0 / 3, 3 - 8.0 / 3},
      {card24::Divide, 8, 3 - 8.0 / 3, 8 / (3 - 8.0 / 3)}},
     8 / (3 - 8.0 / 3)},
    {"\xE2\x88\x92"
     "4x-0.5e1X+2",
     {{"\xE2\x88\x92"
       "4",
       -4},
      {"-0.5e1", -5},
      {"+2", 2}},
     {{card24::Multiply, -4, -5, 20}, {card24::Multiply, 20, 2, 40}},
     40},
    {" ( ( 7 ) ) ", {{"7", 7}}, {}, 7},
};

TEST(ExpressionTest, GivesTheNumbersAsTypedAndTheStepsInTheirOrder) {
  for (const ExpressionCase& c : ExpressionCases) {
    const card24::ParsedExpression parsed = card24::parseExpression(c.text.data(), c.text.size());
    ASSERT_EQ(parsed.fault, SyntaxFault::None) << c.text;
    ASSERT_EQ(parsed.numbers.size(), c.numbers.size()) << c.text;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
      const card24::TypedNumber& number = parsed.numbers[i];
      EXPECT_EQ(c.text.substr(number.from, number.to - number.from), c.numbers[i].typed) << c.text;
      EXPECT_EQ(number.value, c.numbers[i].value) << c.text;
    }
    ASSERT_EQ(parsed.steps.size(), c.steps.size()) << c.text;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(parsed.steps[i].code, c.steps[i].code) << c.text << " step " << i;
      EXPECT_EQ(parsed.steps[i].left, c.steps[i].left) << c.text << " step " << i;
      EXPECT_EQ(parsed.steps[i].right, c.steps[i].right) << c.text << " step " << i;
      EXPECT_EQ(parsed.steps[i].result, c.steps[i].result) << c.text << " step " << i;
    }
    EXPECT_EQ(parsed.value, c.value) << c.text;
  }
}

struct StopCase {
  std::string text;
  SyntaxFault fault;
  std::string place;  // the bytes the fault blames
  std::size_t from;   // where they start
};

// A fault's place in bytes: a character there is the whole of its UTF-8
// sequence, and what had been read stays read.
const StopCase StopCases[] = {
    {"8\xC3\x97\xC3\x97", SyntaxFault::OperatorsInRow, "\xC3\x97", 3},
    {"8 \xE2\x88\x92", SyntaxFault::OperatorLast, "\xE2\x88\x92", 2},
    {"\xC3\xA9", SyntaxFault::StrayCharacter, "\xC3\xA9", 0},
    {"8\xE2\x80\x9C", SyntaxFault::StrayCharacter, "\xE2\x80\x9C", 1},
    {"8\xFF\x80", SyntaxFault::StrayCharacter, "\xFF\x80", 1},
    {"(8*(3", SyntaxFault::BracketLeftOpen, "(", 3},
    {"8*" + std::string(2000, '1') + "e+", SyntaxFault::BrokenNumber, std::string(2000, '1') + "e+",
     2},
    {"   ", SyntaxFault::Blank, "", 0},
};

TEST(ExpressionTest, SaysWhereAndWhyTheReadingStops) {
  for (const StopCase& c : StopCases) {
    const card24::ParsedExpression parsed = card24::parseExpression(c.text.data(), c.text.size());
    EXPECT_EQ(parsed.fault, c.fault) << c.text;
    EXPECT_EQ(parsed.from, c.from) << c.text;
    EXPECT_EQ(c.text.substr(parsed.from, parsed.to - parsed.from), c.place) << c.text;
  }
  const std::string text = "8*(3-1)+";
  const card24::ParsedExpression parsed = card24::parseExpression(text.data(), text.size());
  ASSERT_EQ(parsed.numbers.size(), 3u);
  ASSERT_EQ(parsed.steps.size(), 2u);
  EXPECT_EQ(parsed.steps[1].result, 16);
}

// Continuation bytes count with the byte before them, whatever that is.
TEST(ExpressionTest, CountsCharactersAsUtf8Sequences) {
  const std::string text =
      "8\xC3\x97\xE2\x88\x92\x80\xFF"
      "3";
  EXPECT_EQ(card24::charactersBefore(text.data(), 0), 0u);
  EXPECT_EQ(card24::charactersBefore(text.data(), 1), 1u);
  EXPECT_EQ(card24::charactersBefore(text.data(), 3), 2u);
  EXPECT_EQ(card24::charactersBefore(text.data(), 7), 3u);
  EXPECT_EQ(card24::charactersBefore(text.data(), text.size()), 5u);
}

}  // namespace
}  // namespace card24_test
