/*
 * Checks how a typed answer is judged: the verdict, the sentence written from it and the place it
 * marks in the text. The first test runs a table whose rows give a text, a card and a margin with
 * the sentence and mark expected, so a new rule is tested by adding a row. The second feeds the
 * solver's own solutions back: each is written as a line, cut down to its expression and judged,
 * which ties the reading of answers to the writing of lines. Both use verdictSentence, the second
 * just to explain a failure.
 */
#include "play/answer.h"

#include "play/pairs.h"
#include "solver/search.h"
#include "solver/solution_line.h"

#include "support/collected_solutions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using card24::AnswerFault;
using card24::Card;

// The place an answer's verdict marks, in characters from 0.
struct Place {
  // False where the verdict has no place in the text, as for a value that misses or a number of
  // the card left out.
  bool marked;
  // The first character marked. It counts characters, not bytes, so a sign that takes several
  // bytes moves it by one.
  std::size_t from;
  // One past the last character marked, so to - from is the length: the 33 of 33-8-8 is 0 to 2.
  std::size_t to;
};

// The two zeros are fillers: the table test compares a row's from and to just where its marked is
// true.
constexpr Place Unmarked{false, 0, 0};

// Takes a half-open range. Brackets that hold nothing are marked as one piece with the blanks
// between them: "8*( )" gives 2 to 5.
constexpr Place marks(std::size_t from, std::size_t to) {
  return Place{true, from, to};
}

struct AnswerCase {
  // A std::string, so that a text can hold a NUL: the rows that do give the length 10 themselves,
  // as a literal without a length would end at the NUL.
  std::string text;
  // Its numbers are matched by value, not by spelling: 8.0 and 3e0 in a text use up an 8 and a 3.
  Card card;
  // A value counts strictly between 24 - margin and 24 + margin, both rounded to double. 8/(3-8/3)
  // comes out three steps of 2^-48 below 24: margin 2e-14 lets it in, while 24 - 1.2e-14 rounds to
  // that very value and so leaves it out.
  double margin;
  // Compared whole. Its start also sets the fault expected: "Right:" goes with AnswerFault::None,
  // another start with some fault.
  std::string sentence;
  Place place;
};

// Turns a verdict into its sentence and checks the writer on the way: the length returned must
// leave room for the NUL in the buffer, and the first NUL must stand exactly there. These are
// EXPECTs because an ASSERT cannot be used in a function that returns a value.
std::string verdictSentence(const card24::AnswerVerdict& verdict) {
  char sentence[card24::AnswerSentenceCapacity];
  const std::size_t length = card24::writeAnswerSentence(sentence, verdict);
  EXPECT_LT(length, sizeof sentence);
  EXPECT_EQ(std::strlen(sentence), length);
  return std::string(sentence, length);
}

// Typed text that a sentence names, in its quotation marks.
std::string inQuotes(const std::string& typed) {
  return "\xE2\x80\x9C" + typed + "\xE2\x80\x9D";
}

// Times and DividedBy take two bytes each and Minus three, yet each is one character to the marks.
// In the row that closes one bracket too many with these signs, that bracket is character 15 but
// byte 19.
const std::string Times = "\xC3\x97";
const std::string DividedBy = "\xC3\xB7";
// Serves as operator and as a number's sign, like '-', and the sentences repeat it as typed rather
// than turning it into '-'.
const std::string Minus = "\xE2\x88\x92";

// Two of each number, so a third 8 is one too many: in 8*8*8 the mark falls on the last one, 4 to
// 5.
const Card Card3388{3, 3, 8, 8};
// 1*2*3*4 is 24 without rounding, so at the smallest margins it tests the margin alone. 2^-49 is
// half the step between doubles at 24, so 24 - margin rounds back to 24 and nothing fits; the next
// double above 2^-49 moves the limit by a whole step, and 24 counts.
const Card Card1234{1, 2, 3, 4};
// Its 0 allows a division by zero that still ends at 24: in 24+1/(1/0), 1/0 is infinite and 1
// divided by that is 0, so the answer is right. 1e-400 is also matched with this 0, as it
// underflows to 0.
const Card Card24110{24, 1, 1, 0};
// The -4 is matched with its sign, so a bare 4 is not on the card. In (1-(1+6))--4 the first minus
// subtracts and the second belongs to the number: -6 - (-4) = -2.
const Card CardMinus4{-4, 6, 1, 1};
const char* const Right = "Right: it makes 24.";
// Expected for a NaN margin too. The margin is judged before the text, so an empty answer or one
// with an open bracket also gets this sentence.
const char* const NotPositive = "A margin of 0 or less lets nothing count, not even an exact 24.";
const char* const TooSmall = "A margin this small lets nothing count, not even an exact 24.";
// Expected for an empty text and for one of blanks alone, where tabs and line breaks are blanks
// too.
const char* const Blank = "Type an expression of the card's four numbers.";
// The mark goes to the innermost bracket still open: in "((8" that is the second, 1 to 2.
const char* const LeftOpen = "A bracket is opened and never closed.";
const char* const NeverOpened = "A bracket is closed that was never opened.";
// Expected where the sentence does not show the character: a NUL, a stray byte, or a character
// beyond ASCII that is not one of the signs. A character such as = is named in a sentence of its
// own instead.
const char* const NotPart = "The answer holds a character that is not part of an expression.";

// A text of more characters than the page echoes: what it shows is cut,
// what is judged is not.
const std::string Spaces(250, ' ');

// Every sentence the page shows for an answer, and the place it marks.
const AnswerCase AnswerCases[] = {
    // Right, with the value where it is not 24.
    {"8/(3-8/3)", Card3388, 0.001, Right, Unmarked},
    {"8/(3-8/3)", Card3388, 2e-14, Right, Unmarked},
    {"1+2*3*4", Card1234, 1.5, "Right: it makes 25, within the margin of 24.", Unmarked},
    {"(5*5)-(5/5)", {5, 5, 5, 5}, 0.001, Right, Unmarked},
    {"(11+1)*(1+1)", {1, 1, 1, 11}, 0.001, Right, Unmarked},
    {"1*2*3*4", Card1234, 0x1.0000000000001p-49, Right, Unmarked},
    {Spaces + "8/(3-8/3)" + Spaces, Card3388, 0.001, Right, Unmarked},
    // Precedence, and left to right within a rank.
    {"4*5+2*2", {4, 5, 2, 2}, 0.001, Right, Unmarked},
    {"24/2/2*4", {24, 2, 2, 4}, 0.001, Right, Unmarked},
    {"(((8)))/((3)-(8/3))", Card3388, 0.001, Right, Unmarked},
    // The signs beyond ASCII and x.
    {"8 " + DividedBy + " (3 " + Minus + " 8 " + DividedBy + " 3)", Card3388, 0.001, Right,
     Unmarked},
    {"5 " + Times + " (5 " + Minus + " 1 " + DividedBy + " 5)",
     {1, 5, 5, 5},
     0.0001,
     Right,
     Unmarked},
    {"1x2x3X4", Card1234, 0.001, Right, Unmarked},
    // Signs, only where no value stands before them; matched by value.
    {"-4*(1-(1+6))", CardMinus4, 0.001, Right, Unmarked},
    {"(1-(1+6))*(-4)", CardMinus4, 0.001, Right, Unmarked},
    {"(1-(1+6))*-4", CardMinus4, 0.001, Right, Unmarked},
    {"(1-(1+6))*" + Minus + "4", CardMinus4, 0.001, Right, Unmarked},
    {"+8.0/(3-8/3e0)", Card3388, 0.001, Right, Unmarked},
    {"8.0000000000000000000000000001/(3-8/3)", Card3388, 0.001, Right, Unmarked},
    {"24+1*1*1e-400", Card24110, 0.001, Right, Unmarked},

    // A margin that lets nothing count comes before any fault of the text.
    {"1*2*3*4", Card1234, 0, NotPositive, Unmarked},
    {"24+1/(1/0)", Card24110, 0, NotPositive, Unmarked},
    {"8/(3-8/3", Card3388, -1, NotPositive, Unmarked},
    {"33-8-8", Card3388, std::nan(""), NotPositive, Unmarked},
    {"", Card3388, 0, NotPositive, Unmarked},
    {"1*2*3*4", Card1234, 0x1p-49, TooSmall, Unmarked},
    {"8/(3-8/3)*1", Card3388, 1e-20, TooSmall, Unmarked},

    // The value, with as many digits as tell it from 24.
    {"8/(3-8/3)", Card3388, 1.2e-14, "It makes 23.99999999999999, not 24 within the margin.",
     Unmarked},
    {"8*3-8+3", Card3388, 0.001, "It makes 19, not 24 within the margin.", Unmarked},
    {"2+2*5*4", {4, 5, 2, 2}, 0.001, "It makes 42, not 24 within the margin.", Unmarked},
    {"24-4-4*1", {24, 4, 4, 1}, 0.001, "It makes 16, not 24 within the margin.", Unmarked},
    {"(1-(1+6))--4", CardMinus4, 0.001, "It makes -2, not 24 within the margin.", Unmarked},
    {"24+4e-15*1*1",
     {24, 4e-15, 1, 1},
     2e-15,
     "It makes 24.000000000000004, not 24 within the margin.",
     Unmarked},
    {"1e308*10*1*1",
     {1e308, 10, 1, 1},
     0.001,
     "It makes infinity, not 24 within the margin.",
     Unmarked},
    {"1e308*10-1e308*10",
     {1e308, 10, 1e308, 10},
     0.001,
     "It makes no number, not 24 within the margin.",
     Unmarked},

    // Division by zero, the first one done: a fault only where the value
    // misses, -0 a zero too.
    {"3/(8-8)*3", Card3388, 0.001, "It divides 3 by zero.", Unmarked},
    {"(1-1)/0+24", Card24110, 0.001, "It divides 0 by zero.", Unmarked},
    {"6/((1-1)*-4)", CardMinus4, 0.001, "It divides 6 by zero.", Unmarked},
    {"8/0/(3-3)", {8, 0, 3, 3}, 0.001, "It divides 8 by zero.", Unmarked},
    {"1e308*10/0*1", {1e308, 10, 0, 1}, 0.001, "It divides by zero.", Unmarked},
    {"24+1/(1/0)", Card24110, 0.001, Right, Unmarked},
    {"24+1/(1/-0)", Card24110, 0.001, Right, Unmarked},

    // The numbers: the first off the card, before the first one too many,
    // before the first of the card's left out; each as typed.
    {"8/(3-8/3)+0", Card3388, 0.001, "0 is not on the card.", marks(10, 11)},
    {"8/(3-8/3)+0*1", Card3388, 0.001, "0 is not on the card.", marks(10, 11)},
    {"33-8-8", Card3388, 0.001, "33 is not on the card.", marks(0, 2)},
    {"(1-(1+6))*4", CardMinus4, 0.001, "4 is not on the card.", marks(10, 11)},
    {"(1-(1+6))*" + Minus + "3", CardMinus4, 0.001, Minus + "3 is not on the card.", marks(10, 12)},
    {"(1-(1+6))*+3", CardMinus4, 0.001, "+3 is not on the card.", marks(10, 12)},
    {"8.0000000001/(3-8/3)", Card3388, 0.001, "8.0000000001 is not on the card.", marks(0, 12)},
    {"0.0000000000000000000000001+8/(3-8/3)", Card3388, 0.001, "A long number is not on the card.",
     marks(0, 27)},
    {"8*8*8*3*0", Card3388, 0.001, "0 is not on the card.", marks(8, 9)},
    {"8*8*8", Card3388, 0.001, "8 is used more times than the card has it.", marks(4, 5)},
    {"8*8*8*3*3*3", Card3388, 0.001, "8 is used more times than the card has it.", marks(4, 5)},
    {"8" + Times + " 8" + Times + " 8.00000000000000000000000000", Card3388, 0.001,
     "A long number is used more times than the card has it.", marks(6, 34)},
    {"8*3*3", Card3388, 0.001, "The card's 8 is left out.", Unmarked},
    {"8*3*8", Card3388, 0.001, "The card's 3 is left out.", Unmarked},
    {"24*1*1", Card24110, 0.001, "The card's 0 is left out.", Unmarked},
    {"24*1", Card24110, 0.001, "The card's 1 is left out.", Unmarked},

    // The text read: why and where the reading stops.
    {"", Card3388, 0.001, Blank, Unmarked},
    {" \t\n\v\f\r", Card3388, 0.001, Blank, Unmarked},
    {"(8/(3-8/3)", Card3388, 0.001, LeftOpen, marks(0, 1)},
    {"8/(3-8/3", Card3388, 0.001, LeftOpen, marks(2, 3)},
    {"((8", Card3388, 0.001, LeftOpen, marks(1, 2)},
    {"8*(", Card3388, 0.001, LeftOpen, marks(2, 3)},
    {"8/(3-8/3))", Card3388, 0.001, NeverOpened, marks(9, 10)},
    {"8 " + DividedBy + " (3 " + Minus + " 8 " + DividedBy + " 3))", Card3388, 0.001, NeverOpened,
     marks(15, 16)},
    {")8", Card3388, 0.001, NeverOpened, marks(0, 1)},
    {"()", Card3388, 0.001, "A pair of brackets holds nothing.", marks(0, 2)},
    {"8*( )", Card3388, 0.001, "A pair of brackets holds nothing.", marks(2, 5)},
    {"*8", Card3388, 0.001, inQuotes("*") + " has no number before it.", marks(0, 1)},
    {"(" + Times + "8)", Card3388, 0.001, inQuotes(Times) + " has no number before it.",
     marks(1, 2)},
    {"-*8", Card3388, 0.001, inQuotes("-") + " has no number before it.", marks(0, 1)},
    {"8*/3", Card3388, 0.001, inQuotes("/") + " follows another operator.", marks(2, 3)},
    {"8" + DividedBy + DividedBy + "3", Card3388, 0.001,
     inQuotes(DividedBy) + " follows another operator.", marks(2, 3)},
    {"3--" + Minus + "3", Card3388, 0.001, inQuotes("-") + " follows another operator.",
     marks(2, 3)},
    {"8*", Card3388, 0.001, inQuotes("*") + " has no number after it.", marks(1, 2)},
    {"(8x)", Card3388, 0.001, inQuotes("x") + " has no number after it.", marks(2, 3)},
    {"8 " + Minus + " ", Card3388, 0.001, inQuotes(Minus) + " has no number after it.",
     marks(2, 3)},
    {"8*- ", Card3388, 0.001, inQuotes("-") + " has no number after it.", marks(2, 3)},
    {"8 + - 3", Card3388, 0.001,
     "The sign " + inQuotes("-") + " must stand straight before a number's digits.", marks(4, 5)},
    {"(1-(1+6))*" + Minus + " 4", CardMinus4, 0.001,
     "The sign " + inQuotes(Minus) + " must stand straight before a number's digits.",
     marks(10, 11)},
    {"-(8)", Card3388, 0.001,
     "The sign " + inQuotes("-") + " must stand straight before a number's digits.", marks(0, 1)},
    {"8 3", Card3388, 0.001, "An operator is missing between two numbers.", marks(2, 3)},
    {"8.5.5", Card3388, 0.001, "An operator is missing between two numbers.", marks(3, 4)},
    {"8(3-8/3)", Card3388, 0.001, "An operator is missing before " + inQuotes("(") + ".",
     marks(1, 2)},
    {"(8)(3)", Card3388, 0.001, "An operator is missing before " + inQuotes("(") + ".",
     marks(3, 4)},
    {"1e+/(3-8/3)", Card3388, 0.001, inQuotes("1e+") + " is not a number.", marks(0, 3)},
    {"8/.", Card3388, 0.001, inQuotes(".") + " is not a number.", marks(2, 3)},
    {"8*" + Minus + ".e1", Card3388, 0.001, inQuotes(Minus + ".") + " is not a number.",
     marks(2, 4)},
    {"8*" + std::string(30, '1') + "e", Card3388, 0.001, "A number is cut short.", marks(2, 33)},
    {"1e400", Card3388, 0.001, "1e400 is too large for a double.", marks(0, 5)},
    {"0+8/(3-8/1e400)", Card3388, 0.001, "1e400 is too large for a double.", marks(9, 14)},
    {"1" + std::string(400, '0'), Card3388, 0.001, "A long number is too large for a double.",
     marks(0, 401)},
    {"8/(3-8/3)=24", Card3388, 0.001,
     "The character " + inQuotes("=") + " is not part of an expression.", marks(9, 10)},
    {"8<b>", Card3388, 0.001, "The character " + inQuotes("<") + " is not part of an expression.",
     marks(1, 2)},
    {"a8", Card3388, 0.001, "The character " + inQuotes("a") + " is not part of an expression.",
     marks(0, 1)},
    {"8/(3-8/3)\"", Card3388, 0.001, "A quotation mark is not part of an expression.",
     marks(9, 10)},
    {std::string("8/(3-8/3)\0", 10), Card3388, 0.001, NotPart, marks(9, 10)},
    {std::string("8/(3\0-8/3)", 10), Card3388, 0.001, NotPart, marks(4, 5)},
    {"\xC3\xA9"
     "8",
     Card3388, 0.001, NotPart, marks(0, 1)},
    {"8 \xE2\x80\x9C", Card3388, 0.001, NotPart, marks(2, 3)},
    {"8\xFF", Card3388, 0.001, NotPart, marks(1, 2)},
    {"8/(3-8/3)" + Spaces + "=", Card3388, 0.001,
     "The character " + inQuotes("=") + " is not part of an expression.", marks(259, 260)},
};

// EXPECT rather than ASSERT, so that one run reports each row that fails, by its text.
TEST(AnswerTest, JudgesEachAnswerOfTheTable) {
  for (const AnswerCase& c : AnswerCases) {
    // The size is passed along with the pointer, so a NUL inside a text is judged as a character
    // and does not end it.
    const card24::AnswerVerdict verdict =
        card24::judgeAnswer(c.text.data(), c.text.size(), c.card, c.margin);
    EXPECT_EQ(verdictSentence(verdict), c.sentence) << c.text;
    // rfind started at 0 can match only at the very beginning, which makes this a test for the
    // prefix.
    EXPECT_EQ(verdict.fault == AnswerFault::None, c.sentence.rfind("Right:", 0) == 0) << c.text;
    // No row expects 99, so finding it still in from afterwards shows that answerMark left from
    // alone where it had nothing to mark.
    Place place{false, 99, 99};
    place.marked = card24::answerMark(verdict, place.from, place.to);
    EXPECT_EQ(place.marked, c.place.marked) << c.text;
    if (c.place.marked) {
      EXPECT_EQ(place.from, c.place.from) << c.text;
      EXPECT_EQ(place.to, c.place.to) << c.text;
    } else {
      EXPECT_EQ(place.from, 99u) << c.text;
    }
  }
}

// Every line the search gives for a card, and every line of the pairing
// form, read back without its " = " and value, is right for its card and
// makes the line's value, bit for bit.
TEST(AnswerTest, JudgesEverySolutionLineOfTheCardsOneToThirteenRight) {
  std::vector<card24::Solution> solutions;
  std::size_t judged = 0;
  // Each inner loop starts at the value of the one around it, so each set of four numbers comes up
  // once, in ascending order: 1820 cards.
  for (int a = 1; a <= 13; ++a) {
    for (int b = a; b <= 13; ++b) {
      for (int c = b; c <= 13; ++c) {
        for (int d = c; d <= 13; ++d) {
          const Card card{double(a), double(b), double(c), double(d)};
          // Cleared once a card, before both searches and not between them, so that the loop below
          // judges the solutions of both.
          solutions.clear();
          card24::findSolutions(card, 0.001, solutionsInto(solutions));
          card24::searchPairs(card, 0.001, solutionsInto(solutions));
          for (const card24::Solution& solution : solutions) {
            char line[card24::SolutionLineCapacity];
            // formatSolution fills line while the arguments are evaluated, before the string
            // copies from it; until then line is uninitialised.
            const std::string text(line, card24::formatSolution(line, solution));
            // Cuts at the last " = ": "8 / (3 - (8 / 3)) = 24" leaves "8 / (3 - (8 / 3))".
            const std::string expression = text.substr(0, text.rfind(" = "));
            // The margin must be the one the searches were given, or solutions near its edge could
            // be judged to miss.
            const card24::AnswerVerdict verdict =
                card24::judgeAnswer(expression.data(), expression.size(), card, 0.001);
            // ASSERT stops at the first failure, which one broken rule could otherwise repeat for
            // thousands of lines.
            ASSERT_EQ(verdict.fault, AnswerFault::None) << text << verdictSentence(verdict);
            // == would take 0 and -0 for the same; memcmp wants each bit equal, so the reader must
            // round at the same steps as the search. The line's own value would not do: it says 24
            // where 8 / (3 - (8 / 3)) is slightly less.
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
