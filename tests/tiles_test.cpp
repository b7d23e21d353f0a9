/*
 * Follows a tile through its life: made from a card's number, combined step by step, written as
 * JSON and read back from a form. A tile carries a double and, while the arithmetic stays within
 * 64-bit integers, an exact fraction beside it. The tests check that the two are kept apart: the
 * fraction decides what is shown, the double is what each step computes, and either one can reveal
 * a division by zero.
 */
#include "play/tiles.h"

#include "play/record_json.h"
#include "solver/operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace card24_test {
namespace {

using card24::Add;
using card24::cardTile;
using card24::combineTiles;
using card24::Divide;
using card24::Multiply;
using card24::Subtract;
using card24::Tile;

// The text goes into expressions as it stands, while the fraction comes from the value: 08 stays
// 08 in a sum but counts as 8.
Tile number(double value, const char* text) {
  return cardTile(value, text);
}

// The tile of one step that must not be refused.
Tile step(const Tile& left, int code, const Tile& right) {
  const card24::Combined combined = combineTiles(left, code, right);
  // The ASSERT macros need a function that returns void, so a refusal is recorded here and the
  // tile is returned all the same.
  EXPECT_FALSE(combined.refused) << left.expression << " o " << right.expression;
  return combined.tile;
}

// Where exact is true, text is the fraction in lowest terms; where it is false, text is the double
// in six significant digits, such as 0.133333 for 1 / 7.5.
struct StepCase {
  Tile tile;
  const char* text;
  bool exact;
  const char* expression;
};

TEST(CombineTiles, ShowsFractionsOfWholeCardsAndLineNumbersOtherwise) {
  const Tile eight = number(8, "8");
  const Tile three = number(3, "3");
  const Tile eightThirds = step(eight, Divide, three);
  const Tile third = step(three, Subtract, eightThirds);
  // This is 2^62, which still fits a signed 64-bit integer. Twice it is 2^63, one more than the
  // largest, so the sum loses its fraction.
  const Tile twoHuge = number(4611686018427387904.0, "4611686018427387904");
  // The rows run up to the edge of the integers: 3037000499 squared is 9223372030926249001, below
  // the limit of 9223372036854775807, while the square of 3037000500 would be above it. In lowest
  // terms (1 - 6) / (4 + 6) goes from -5/10 to -1/2.
  const StepCase cases[] = {
      {eightThirds, "8/3", true, "8 / 3"},
      {third, "1/3", true, "3 - (8 / 3)"},
      {step(eight, Divide, third), "24", true, "8 / (3 - (8 / 3))"},
      // The card's numbers as the card gives them, a sign and all.
      {step(number(8, "08"), Add, number(-2, "-2")), "6", true, "08 + -2"},
      // Both sides bracketed, the sign on the numerator, lowest terms.
      {step(step(number(1, "1"), Subtract, number(6, "6")), Divide,
            step(number(4, "4"), Add, number(6, "6"))),
       "-1/2", true, "(1 - 6) / (4 + 6)"},
      {step(number(2, "2"), Divide, number(-4, "-4")), "-1/2", true, "2 / -4"},
      {step(step(number(1, "1"), Divide, number(6, "6")), Add,
            step(number(1, "1"), Divide, number(3, "3"))),
       "1/2", true, "(1 / 6) + (1 / 3)"},
      {step(number(0, "0"), Divide, number(5, "5")), "0", true, "0 / 5"},
      {step(number(-0.0, "-0"), Multiply, number(5, "5")), "0", true, "-0 * 5"},
      // A number that is not whole keeps no fraction, nor what comes of it.
      {step(number(1.5, "1.5"), Add, number(2, "2")), "3.5", false, "1.5 + 2"},
      {step(step(number(1.5, "1.5"), Add, number(2, "2")), Divide, number(7, "7")), "0.5", false,
       "(1.5 + 2) / 7"},
      {step(number(1, "1"), Divide, number(7.5, "7.5")), "0.133333", false, "1 / 7.5"},
      // Beyond 64-bit integers: the double, as a line writes it.
      {step(twoHuge, Add, twoHuge), "9.22337e+18", false,
       "4611686018427387904 + 4611686018427387904"},
      {step(number(3e9, "3e9"), Multiply, number(4e9, "4e9")), "1.2e+19", false, "3e9 * 4e9"},
      {step(number(1e19, "1e19"), Subtract, number(1, "1")), "1e+19", false, "1e19 - 1"},
      {step(number(1e308, "1e308"), Multiply, number(10, "10")), "inf", false, "1e308 * 10"},
      // The largest product that fits is kept.
      {step(number(3037000499.0, "3037000499"), Multiply, number(3037000499.0, "3037000499")),
       "9223372030926249001", true, "3037000499 * 3037000499"},
  };
  for (const StepCase& c : cases) {
    EXPECT_EQ(card24::tileText(c.tile), c.text) << c.expression;
    EXPECT_EQ(c.tile.exact, c.exact) << c.expression;
    EXPECT_EQ(c.tile.expression, c.expression);
    // The result of a step is compound and gets brackets when a further step takes it, as in (1 /
    // 6) + (1 / 3); a card stands bare.
    EXPECT_TRUE(c.tile.compound) << c.expression;
  }
}

// The value is the judge's: each step one double operation, whatever the
// fraction says.
TEST(CombineTiles, ValueIsTheDoubleOfEachStep) {
  const Tile eight = number(8, "8");
  const Tile three = number(3, "3");
  const Tile last = step(eight, Divide, step(three, Subtract, step(eight, Divide, three)));
  // The expected value repeats the same operations in the same order, since another order could
  // round differently. Writing 8.0 avoids an integer division, which would give 2. The quotient
  // 8.0 / 3 is rounded down, so the difference comes out slightly above 1/3 and the last quotient
  // slightly below 24.
  EXPECT_EQ(last.value, 8 / (3 - 8.0 / 3));
  EXPECT_NE(last.value, 24);
  EXPECT_EQ(card24::tileText(last), "24");
}

TEST(CombineTiles, RefusesDivisionByZero) {
  const Tile five = number(5, "5");
  // Zero as a fraction, where the doubles' steps miss it: 1 / 49 * 49 is
  // 0.9999999999999999 in doubles.
  const Tile nearOne =
      step(step(number(1, "1"), Divide, number(49, "49")), Multiply, number(49, "49"));
  const Tile exactZero = step(nearOne, Subtract, number(1, "1"));
  // The double here is about -1.1e-16. If it were 0, the last row below would no longer show that
  // the fraction alone is enough for a refusal.
  ASSERT_NE(exactZero.value, 0);
  // A divisor is refused when its fraction or its double is 0. The rows have both at once, then
  // the double alone (0.5 - 0.5), then the fraction alone.
  const Tile zeros[] = {
      number(0, "0"),
      number(-0.0, "-0"),
      step(number(3, "3"), Subtract, number(3, "3")),
      // Zero as a double, with no fraction kept.
      step(number(0.5, "0.5"), Subtract, number(0.5, ".5")),
      exactZero,
  };
  for (const Tile& zero : zeros) {
    const card24::Combined combined = combineTiles(five, Divide, zero);
    EXPECT_TRUE(combined.refused) << zero.expression;
    EXPECT_NE(std::string(combined.reason).find("dividing by 0"), std::string::npos);
  }
  // Only division by zero is refused.
  EXPECT_FALSE(combineTiles(five, Multiply, zeros[0]).refused);
  EXPECT_FALSE(combineTiles(zeros[0], Divide, five).refused);
}

TEST(TileRecord, WritesJsonThatTheFormReadsBack) {
  const Tile eightThirds = step(number(8, "8"), Divide, number(3, "3"));
  // The value is written with enough digits to read back as the same double, whereas the text and
  // the fraction both say 8/3.
  EXPECT_EQ(card24::tileJson(eightThirds),
            "{\"text\":\"8/3\",\"value\":2.6666666666666665,\"exact\":\"8/3\","
            "\"compound\":true,\"expression\":\"8 / 3\"}");
  // JSON has no way to write infinity. -1e999 is valid JSON and too large for a double, so
  // JavaScript reads it as -Infinity.
  EXPECT_EQ(card24::tileJson(step(number(1e308, "1e308"), Multiply, number(-10, "-10"))),
            "{\"text\":\"-inf\",\"value\":-1e999,\"exact\":\"\",\"compound\":true,"
            "\"expression\":\"1e308 * -10\"}");
  // The text of a card tile comes from its value, but the expression keeps the given characters,
  // so a quote, a backslash and a newline must be escaped.
  EXPECT_EQ(card24::tileJson(number(1, "a\"b\\\n")),
            "{\"text\":\"1\",\"value\":1,\"exact\":\"1\",\"compound\":false,"
            "\"expression\":\"a\\\"b\\\\\\n\"}");
  EXPECT_EQ(card24::refusalJson("No."), "{\"refused\":\"No.\"}");
}

// A form is three lines: the fraction, 1 for the result of a step or 0 for a card, and the
// expression. The double comes separately, and an empty fraction on a compound tile means that it
// keeps none.
TEST(ReadTileForm, ReadsWhatThePageSendsBack) {
  struct Case {
    double value;
    std::string form;
    bool reads;
    const char* text;
    bool compound;
    const char* expression;
  };
  // Fractions are reduced on reading, so 16/6 shows as 8/3. A denominator below 1, a space or a
  // stray character is refused, and so is -9223372036854775808, which fits in 64 bits although its
  // negation does not.
  const Case cases[] = {
      {8.0 / 3, "8/3\n1\n8 / 3", true, "8/3", true, "8 / 3"},
      {8.0 / 3, "16/6\n1\n8 / 3", true, "8/3", true, "8 / 3"},
      {-5, "-5\n1\n1 - 6", true, "-5", true, "1 - 6"},
      {0.5, "\n1\n(1.5 + 2) / 7", true, "0.5", true, "(1.5 + 2) / 7"},
      // A number of the card: its fraction from its value, whatever the form says.
      {8, "\n0\n08", true, "8", false, "08"},
      {1.5, "3/2\n0\n1.5", true, "1.5", false, "1.5"},
      {1, "", false, "", false, ""},
      {1, "1\n1", false, "", false, ""},
      {1, "1\n2\n1", false, "", false, ""},
      {1, "1/0\n1\n1", false, "", false, ""},
      {1, "1/-1\n1\n1", false, "", false, ""},
      {1, "1x\n1\n1", false, "", false, ""},
      {1, "1/\n1\n1", false, "", false, ""},
      {1, " 1\n1\n1", false, "", false, ""},
      {1, "-9223372036854775808\n1\n1", false, "", false, ""},
      {1, "99999999999999999999\n1\n1", false, "", false, ""},
  };
  for (const Case& c : cases) {
    Tile tile{};
    // A wrong verdict ends the test before the tile is looked at. In rows that must not read, the
    // fields after reads are fillers and are not compared.
    ASSERT_EQ(card24::readTileForm(c.value, c.form.data(), c.form.size(), tile), c.reads) << c.form;
    if (c.reads) {
      EXPECT_EQ(card24::tileText(tile), c.text) << c.form;
      EXPECT_EQ(tile.compound, c.compound) << c.form;
      EXPECT_EQ(tile.expression, c.expression) << c.form;
      // The double comes back as it was passed in, not recomputed from the fraction, so later
      // steps go on from the same rounding.
      EXPECT_EQ(tile.value, c.value) << c.form;
    }
  }
}

}  // namespace
}  // namespace card24_test
