#include "reading/number_reader.h"

#include "support/peak_memory.h"
#include "support/reference_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

struct Outcome {
  ReadResult result;
  double value;
  std::string rest;
};

// A number read, and after a bad one the rest of its line taken, as the
// console takes it.
ReadResult readAsTheConsole(TextSource& source, double& value) {
  const ReadResult result = readNumber(source, value);
  if (result == ReadResult::NotNumber || result == ReadResult::TooLarge) {
    discardLine(source);
  }
  return result;
}

// The text as the web page gives it: all of it at once.
Outcome readWhole(const std::string& text) {
  TextSource source{text.data(), text.data() + text.size(), nullptr, nullptr};
  double value = 0.0;
  const ReadResult result = readAsTheConsole(source, value);
  return {result, value, std::string(source.next, source.end)};
}

// A text handed over a piece at a time, as the console's buffers of input
// are: with pieces of one character, every number meets the end of a piece
// after each of its characters.
struct Pieces {
  const std::string& text;
  std::size_t size;
  std::size_t handedOut;
};

bool nextPiece(TextSource& source) {
  Pieces& pieces = *static_cast<Pieces*>(source.context);
  if (pieces.handedOut == pieces.text.size()) {
    return false;
  }
  const std::size_t size = std::min(pieces.size, pieces.text.size() - pieces.handedOut);
  source.next = pieces.text.data() + pieces.handedOut;
  source.end = source.next + size;
  pieces.handedOut += size;
  return true;
}

Outcome readInPieces(const std::string& text, std::size_t size) {
  Pieces pieces{text, size, 0};
  TextSource source{text.data(), text.data(), nextPiece, &pieces};
  double value = 0.0;
  const ReadResult result = readAsTheConsole(source, value);
  return {result, value, std::string(source.next, source.end) + text.substr(pieces.handedOut)};
}

bool sameBits(double x, double y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// A text, what reading a number from it gives, and the text it leaves.
struct Row {
  std::string text;
  ReadResult result;
  double value;  // when read
  std::string rest;
};

// Read whole and a character at a time, the row's text gives the same.
void expectRow(const Row& row) {
  for (const Outcome& got : {readWhole(row.text), readInPieces(row.text, 1)}) {
    EXPECT_EQ(static_cast<int>(got.result), static_cast<int>(row.result)) << "'" << row.text << "'";
    EXPECT_EQ(got.rest, row.rest) << "'" << row.text << "'";
    if (row.result == ReadResult::Read) {
      EXPECT_TRUE(sameBits(got.value, row.value))
          << "'" << row.text << "' read " << got.value << ", expected " << row.value;
    }
  }
}

// Each text here is followed by " 8\n9", so that no row meets the end of the
// input: a number ends at its first character that does not fit, and what is
// not a number, or too large, takes the rest of its line with it.
const std::string More = " 8\n9";
const Row TrickyRows[] = {
    {"", ReadResult::Read, 8, "\n9"},
    {" ", ReadResult::Read, 8, "\n9"},
    {"\t\n\v\f\r 5", ReadResult::Read, 5, " 8\n9"},
    {"7", ReadResult::Read, 7, " 8\n9"},
    {"+7", ReadResult::Read, 7, " 8\n9"},
    {"-7", ReadResult::Read, -7, " 8\n9"},
    {"-0", ReadResult::Read, -0.0, " 8\n9"},
    {"+-1", ReadResult::NotNumber, 0, "9"},
    {"--1", ReadResult::NotNumber, 0, "9"},
    {"0x10", ReadResult::Read, 0, "x10 8\n9"},
    {"007.500", ReadResult::Read, 7.5, " 8\n9"},
    {".5", ReadResult::Read, 0.5, " 8\n9"},
    {"5.", ReadResult::Read, 5, " 8\n9"},
    {".", ReadResult::NotNumber, 0, "9"},
    {"-.", ReadResult::NotNumber, 0, "9"},
    {"+.5", ReadResult::Read, 0.5, " 8\n9"},
    {"1.2.3", ReadResult::Read, 1.2, ".3 8\n9"},
    {"1e5", ReadResult::Read, 100000, " 8\n9"},
    {"1E+05", ReadResult::Read, 100000, " 8\n9"},
    {"1e-5", ReadResult::Read, 1.0000000000000001e-05, " 8\n9"},
    {"1e", ReadResult::NotNumber, 0, "9"},
    {"1e+", ReadResult::NotNumber, 0, "9"},
    {"1e-x", ReadResult::NotNumber, 0, "9"},
    {"1ex", ReadResult::NotNumber, 0, "9"},
    {".e5", ReadResult::NotNumber, 0, "9"},
    {"0e5", ReadResult::Read, 0, " 8\n9"},
    {"0.e5", ReadResult::Read, 0, " 8\n9"},
    {"1e5e5", ReadResult::Read, 100000, "e5 8\n9"},
    {"1e5.5", ReadResult::Read, 100000, ".5 8\n9"},
    {"e5", ReadResult::NotNumber, 0, "9"},
    {"inf", ReadResult::NotNumber, 0, "9"},
    {"-inf", ReadResult::NotNumber, 0, "9"},
    {"nan", ReadResult::NotNumber, 0, "9"},
    {"NAN", ReadResult::NotNumber, 0, "9"},
    {"infinity", ReadResult::NotNumber, 0, "9"},
    {"1e400", ReadResult::TooLarge, 0, "9"},
    {"-1e400", ReadResult::TooLarge, 0, "9"},
    {"1e-400", ReadResult::Read, 0, " 8\n9"},
    {"-1e-400", ReadResult::Read, -0.0, " 8\n9"},
    {"1e308", ReadResult::Read, 1e+308, " 8\n9"},
    {"1.7976931348623157e308", ReadResult::Read, 1.7976931348623157e+308, " 8\n9"},
    {"1.7976931348623158e308", ReadResult::Read, 1.7976931348623157e+308, " 8\n9"},
    {"1.7976931348623159e308", ReadResult::TooLarge, 0, "9"},
    {"4.9e-324", ReadResult::Read, 4.9406564584124654e-324, " 8\n9"},
    {"2.4703282292062327e-324", ReadResult::Read, 0, " 8\n9"},
    {"2.4703282292062328e-324", ReadResult::Read, 4.9406564584124654e-324, " 8\n9"},
    {"2.2250738585072011e-308", ReadResult::Read, 2.2250738585072009e-308, " 8\n9"},
    {"0.1", ReadResult::Read, 0.10000000000000001, " 8\n9"},
    {"23.99999999999999", ReadResult::Read, 23.999999999999989, " 8\n9"},
    {"9007199254740993", ReadResult::Read, 9007199254740992, " 8\n9"},
    {"1,5", ReadResult::Read, 1, ",5 8\n9"},
    {"1\xff", ReadResult::Read, 1, "\xff 8\n9"},
    {"\xff"
     "1",
     ReadResult::NotNumber, 0, "9"},
    {std::string("1\x00 2", 4), ReadResult::Read, 1, std::string("\x00 2 8\n9", 7)},
    {std::string("\x00", 1), ReadResult::NotNumber, 0, "9"},
    {"\x80", ReadResult::NotNumber, 0, "9"},
    {"00000000000000000000000000000000000000001", ReadResult::Read, 1, " 8\n9"},
    {"0.000000000000000000000000000000000001e36", ReadResult::Read, 1, " 8\n9"},
    {"1e-0000000000000000000000000000000000005", ReadResult::Read, 1.0000000000000001e-05, " 8\n9"},
    {"1e+0000000000000000000000000000000000308", ReadResult::Read, 1e+308, " 8\n9"},
    {"1e99999999999999999999999999999999999999", ReadResult::TooLarge, 0, "9"},
    {"1e-99999999999999999999999999999999999999", ReadResult::Read, 0, " 8\n9"},
    {"0e99999999999999999999999999999999999999", ReadResult::Read, 0, " 8\n9"},
    {"12 34", ReadResult::Read, 12, " 34 8\n9"},
    {"5\n6", ReadResult::Read, 5, "\n6 8\n9"},
    {"-\n5", ReadResult::NotNumber, 0, "5 8\n9"},
    {"1e\n5", ReadResult::NotNumber, 0, "5 8\n9"},
};

// Without more input after it, only white space ends the input; a number
// cut short by the end is no number, and a whole one is read, or too large.
const Row EndRows[] = {
    {"", ReadResult::Ended, 0, ""},         {" \n", ReadResult::Ended, 0, ""},
    {"-", ReadResult::NotNumber, 0, ""},    {"-.", ReadResult::NotNumber, 0, ""},
    {"1e", ReadResult::NotNumber, 0, ""},   {"1e+", ReadResult::NotNumber, 0, ""},
    {"1e400", ReadResult::TooLarge, 0, ""}, {"1e-x", ReadResult::NotNumber, 0, ""},
    {"7", ReadResult::Read, 7, ""},         {"-1e-400", ReadResult::Read, -0.0, ""},
};

// What a bad number leaves for the caller: the text from its first
// character that does not fit, which the page's fields look at, or nothing
// where the end cut it short.
TEST(ReadNumber, ABadNumberStopsAtItsFirstCharacterThatDoesNotFit) {
  const struct {
    std::string text;
    ReadResult result;
    std::string rest;
  } cases[] = {
      {"1e400x 5", ReadResult::TooLarge, "x 5"},
      {"1ex 5", ReadResult::NotNumber, "x 5"},
      {"  -", ReadResult::NotNumber, ""},
      {"1e400", ReadResult::TooLarge, ""},
  };
  for (const auto& c : cases) {
    TextSource source{c.text.data(), c.text.data() + c.text.size(), nullptr, nullptr};
    double value = 0.0;
    EXPECT_EQ(static_cast<int>(readNumber(source, value)), static_cast<int>(c.result)) << c.text;
    EXPECT_EQ(std::string(source.next, source.end), c.rest) << c.text;
  }
}

// Numbers longer than the digits kept: the value must still be the correctly
// rounded one, ties and all. Each is followed by More.
std::vector<Row> longRows() {
  // Exactly halfway between 0 and the least double: rounds to 0, while any
  // nonzero digit after it, however far, rounds up.
  const std::string half =
      "2."
      "47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180"
      "81799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858"
      "39244910518443593180284993653615250031937045767824921936562366986365848075700158576926990370"
      "63119282795585513329278343384093519780155312465972635795746227664652728272200563740064854999"
      "77096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537"
      "45851666113422376667860416215968046191446729184030053005753084904876539171138659164623952491"
      "26236538818796362393732804238910186723484976682350898633885879256283027559956575244555072551"
      "89313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591"
      "327667236328125e-324";
  const double least = std::numeric_limits<double>::denorm_min();
  return {
      {half, ReadResult::Read, 0.0, More},
      {half.substr(0, half.size() - 5) + std::string(2000, '0') + "1e-324", ReadResult::Read, least,
       More},
      {half.substr(0, half.size() - 5) + std::string(2000, '0') + "e-324", ReadResult::Read, 0.0,
       More},
      // 2^53 + 1, halfway between two doubles: to the even one, or up.
      {"9007199254740993" + std::string(1000, '0') + "e-1000", ReadResult::Read, 9007199254740992.0,
       More},
      {"9007199254740993" + std::string(1000, '0') + "1e-1001", ReadResult::Read,
       9007199254740994.0, More},
      {"0." + std::string(5000, '0') + "1e5001", ReadResult::Read, 1.0, More},
      {std::string(5000, '9') + "e-5000", ReadResult::Read, 1.0, More},
      {std::string(5000, '1'), ReadResult::TooLarge, 0, "9"},
      {"1" + std::string(5000, '0') + "e-5308", ReadResult::Read, 1e-308, More},
  };
}

TEST(ReadNumber, TrickyTexts) {
  for (Row row : TrickyRows) {
    row.text += More;
    expectRow(row);
  }
}

TEST(ReadNumber, TextsAtTheEndOfTheInput) {
  for (const Row& row : EndRows) {
    expectRow(row);
  }
}

TEST(ReadNumber, LongNumbersRoundCorrectly) {
  for (Row row : longRows()) {
    row.text += More;
    expectRow(row);
  }
}

// Numbers at the edges of the exact path (at most 15 significant digits, a
// decimal exponent within 22) and just beyond them read as strtod reads
// them, bit for bit: digits that make the rounding hard (all nines, a last
// 1 or 5), written whole, with a point, with zeros before and after.
TEST(ReadNumber, AtTheEdgesOfTheExactPathReadsAsStrtod) {
  std::vector<std::string> mantissas;
  for (const int digits : {1, 2, 14, 15, 16, 17}) {
    mantissas.push_back(std::string(static_cast<size_t>(digits), '9'));
    mantissas.push_back("1" + std::string(static_cast<size_t>(digits - 1), '0'));
    mantissas.push_back(std::string(static_cast<size_t>(digits - 1), '7') + "1");
    mantissas.push_back(std::string(static_cast<size_t>(digits - 1), '3') + "5");
  }
  std::vector<std::string> texts;
  for (const std::string& m : mantissas) {
    for (int exponent = -24; exponent <= 24; ++exponent) {
      const std::string e = "e" + std::to_string(exponent);
      texts.push_back(m + e);
      texts.push_back("-" + m.substr(0, 1) + "." + m.substr(1) + e);
      texts.push_back("0.000" + m + "000" + e);
      texts.push_back(m + "00000" + e);
    }
  }
  for (const std::string& text : texts) {
    const Outcome got = readWhole(text + More);
    ASSERT_EQ(got.result, ReadResult::Read) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_TRUE(sameBits(got.value, expected))
        << "'" << text << "' read " << got.value << ", strtod gives " << expected;
  }
}

// The exact path takes only numbers whose digits are all kept: a nonzero
// digit dropped beyond the kept ones, however far, may tip a tie. Here each
// number's kept digits, at most 15 of them with an exponent within 22, are
// exactly halfway between two doubles, and a 1 follows 800 zeros after
// them: the value is just above the tie and rounds up, where the kept
// digits alone would round to even. With fewer zeros the 1 is kept and the
// number goes to strtod anyway.
TEST(ReadNumber, ATieTippedByADroppedDigitReadsAsStrtod) {
  std::vector<std::string> texts;
  std::uint64_t fives = 1;
  for (int power = 1; power <= 22; ++power) {
    fives *= 5;
    // An odd whole number times 5^power from 2^53 on, times 2^power: odd
    // times half the spacing of the doubles there, so exactly halfway.
    std::uint64_t digits = ((1ULL << 53) + fives - 1) / fives;
    digits |= 1;
    const std::string tie = std::to_string(digits) + std::string(static_cast<size_t>(power), '0');
    if (tie.size() - static_cast<size_t>(power) > 15) {
      continue;
    }
    for (const size_t zeros : {790, 800, 2000}) {
      const std::string tipped = tie + "." + std::string(zeros, '0') + "1";
      texts.push_back(tipped);
      texts.push_back("-" + tipped);
      texts.push_back("0." + tie + std::string(zeros, '0') + "1e" + std::to_string(tie.size()));
    }
  }
  texts.push_back("1152921504690000000." + std::string(800, '0') + "1");
  for (const std::string& text : texts) {
    const Outcome got = readWhole(text + More);
    ASSERT_EQ(got.result, ReadResult::Read) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_TRUE(sameBits(got.value, expected))
        << "'" << text.substr(0, 40) << "...' read " << got.value << ", strtod gives " << expected;
  }
  EXPECT_EQ(readWhole(texts.back()).value, 1152921504690000128.0);
}

// libstdc++'s own extraction of a double takes the same characters and gives
// the same values as readNumber(), so there it serves as a second reference,
// for every text of the tables and for all short texts. Other libraries'
// extractions differ (libc++ takes "inf" and "nan"), which the tables above
// pin down.
#if defined(__GLIBCXX__)

// Same result, same remaining input and, when read, the same bits.
void expectAsExtraction(const std::string& text) {
  const Outcome got = readWhole(text);
  std::istringstream in(text);
  double value = 0.0;
  const ReadResult result = referenceRead(in, value);
  in.clear();
  const Outcome want{result, value, std::string(std::istreambuf_iterator<char>(in), {})};
  ASSERT_EQ(static_cast<int>(got.result), static_cast<int>(want.result)) << "'" << text << "'";
  ASSERT_EQ(got.rest, want.rest) << "'" << text << "'";
  if (want.result == ReadResult::Read) {
    ASSERT_TRUE(sameBits(got.value, want.value))
        << "'" << text << "' read " << got.value << ", expected " << want.value;
  }
}

TEST(ReadNumber, TextsOfTheTablesReadAsTheExtractionDoes) {
  std::vector<std::string> texts;
  for (const Row& row : TrickyRows) {
    texts.push_back(row.text);
  }
  for (const Row& row : EndRows) {
    texts.push_back(row.text);
  }
  for (const Row& row : longRows()) {
    texts.push_back(row.text);
  }
  for (const std::string& text : texts) {
    expectAsExtraction(text);
    expectAsExtraction(text + More);
  }
}

// Every text of up to five characters from the characters that matter.
TEST(ReadNumber, AllShortTextsReadAsTheExtractionDoes) {
  const char alphabet[] = "05.e-+ x";
  const size_t letters = sizeof alphabet - 1;
  std::string text;
  for (size_t length = 0; length <= 5; ++length) {
    size_t combinations = 1;
    for (size_t i = 0; i < length; ++i) {
      combinations *= letters;
    }
    for (size_t n = 0; n < combinations; ++n) {
      text.clear();
      for (size_t i = 0, rest = n; i < length; ++i, rest /= letters) {
        text += alphabet[rest % letters];
      }
      expectAsExtraction(text);
      expectAsExtraction(text + "1\n2");
    }
  }
}

#endif  // __GLIBCXX__

// Digits, and the text handed over, a thousand at a time; never more of it
// at once.
struct RepeatedText {
  std::string prefix;
  std::string thousand;
  long long thousands;
  std::string suffix;
  int stage;
};

bool nextOfRepeated(TextSource& source) {
  RepeatedText& text = *static_cast<RepeatedText*>(source.context);
  const std::string* next = nullptr;
  while (next == nullptr || next->empty()) {
    if (text.stage == 0) {
      next = &text.prefix;
      text.stage = 1;
    } else if (text.stage == 1 && text.thousands > 0) {
      next = &text.thousand;
      --text.thousands;
    } else if (text.stage == 1) {
      next = &text.suffix;
      text.stage = 2;
    } else {
      return false;
    }
  }
  source.next = next->data();
  source.end = next->data() + next->size();
  return true;
}

TEST(ReadNumber, FiftyMillionDigitNumbersCostNoMemory) {
  if (peakKilobytes() < 0) {
    GTEST_SKIP() << "no /proc/self/status here";
  }
  struct Case {
    std::string prefix;
    char fill;
    std::string suffix;
    ReadResult result;
    double value;
  };
  const Case cases[] = {
      {"", '7', " 2", ReadResult::TooLarge, 0},
      {"0.", '0', "25e+", ReadResult::NotNumber, 0},
      {"-0.", '0', "25e50000001 2", ReadResult::Read, -2.5},
      {"", '0', "3.5\n", ReadResult::Read, 3.5},
      {"1e-", '0', "7 ", ReadResult::Read, 1e-7},
  };
  const long before = peakKilobytes();
  for (const Case& c : cases) {
    RepeatedText text{c.prefix, std::string(1000, c.fill), 50'000, c.suffix, 0};
    TextSource source{nullptr, nullptr, nextOfRepeated, &text};
    double value = 0.0;
    EXPECT_EQ(static_cast<int>(readNumber(source, value)), static_cast<int>(c.result)) << c.prefix;
    if (c.result == ReadResult::Read) {
      EXPECT_EQ(value, c.value) << c.prefix;
    }
  }
  EXPECT_LT(peakKilobytes() - before, 2048) << "kB more at the peak";
}

TEST(ReadNumber, DiscardingTakesTheRestOfTheLineOnly) {
  const std::string text = "abc 1 2\n3";
  TextSource source{text.data(), text.data() + text.size(), nullptr, nullptr};
  double value = 0.0;
  EXPECT_EQ(readNumber(source, value), ReadResult::NotNumber);
  discardLine(source);
  EXPECT_EQ(readNumber(source, value), ReadResult::Read);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(readNumber(source, value), ReadResult::Ended);
}

}  // namespace
}  // namespace card24_test
