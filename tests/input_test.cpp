#include "dialogue/input.h"

#include "support/peak_memory.h"
#include "support/reference_read.h"
#include "support/test_streams.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace card24 {
namespace {

struct Outcome {
  ReadResult result;
  double value;
  std::string rest;
};

template <typename Read>
Outcome readFrom(const std::string& text, Read read) {
  std::istringstream in(text);
  double value = 0.0;
  const ReadResult result = read(in, value);
  in.clear();
  return {result, value, std::string(std::istreambuf_iterator<char>(in), {})};
}

ReadResult ourRead(std::istream& in, double& value) {
  return readNumber(in, value).result;
}

bool sameBits(double x, double y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// A text, what reading a number from it gives, and the input it leaves.
struct Row {
  std::string text;
  ReadResult result;
  double value;  // when read
  std::string rest;
};

void expectRow(const Row& row) {
  const Outcome got = readFrom(row.text, ourRead);
  EXPECT_EQ(static_cast<int>(got.result), static_cast<int>(row.result)) << "'" << row.text << "'";
  EXPECT_EQ(got.rest, row.rest) << "'" << row.text << "'";
  if (row.result == ReadResult::Read) {
    EXPECT_TRUE(sameBits(got.value, row.value))
        << "'" << row.text << "' read " << got.value << ", expected " << row.value;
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

// Without more input after it, a text that is not yet a whole number ends
// the input; a whole one is read.
const Row EndRows[] = {
    {"", ReadResult::Ended, 0, ""},      {" \n", ReadResult::Ended, 0, ""},
    {"-", ReadResult::Ended, 0, ""},     {"-.", ReadResult::Ended, 0, ""},
    {"1e", ReadResult::Ended, 0, ""},    {"1e+", ReadResult::Ended, 0, ""},
    {"1e400", ReadResult::Ended, 0, ""}, {"1e-x", ReadResult::NotNumber, 0, ""},
    {"7", ReadResult::Read, 7, ""},      {"-1e-400", ReadResult::Read, -0.0, ""},
};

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
    std::istringstream in(text + More);
    double value = 0.0;
    ASSERT_EQ(readNumber(in, value).result, ReadResult::Read) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_TRUE(sameBits(value, expected))
        << "'" << text << "' read " << value << ", strtod gives " << expected;
  }
}

// libstdc++'s own extraction of a double takes the same characters and gives
// the same values as readNumber(), so there it serves as a second reference,
// for every text of the tables and for all short texts. Other libraries'
// extractions differ (libc++ takes "inf" and "nan"), which the tables above
// pin down.
#if defined(__GLIBCXX__)

// Same result, same remaining input and, when read, the same bits.
void expectAsExtraction(const std::string& text) {
  const Outcome got = readFrom(text, ourRead);
  const Outcome want = readFrom(text, referenceRead);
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
      {"0.", '0', "25e+", ReadResult::Ended, 0},
      {"-0.", '0', "25e50000001 2", ReadResult::Read, -2.5},
      {"", '0', "3.5\n", ReadResult::Read, 3.5},
      {"1e-", '0', "7 ", ReadResult::Read, 1e-7},
  };
  const long before = peakKilobytes();
  for (const Case& c : cases) {
    RepeatingInput source(c.prefix, std::string(1, c.fill), 50'000'000, c.suffix);
    std::istream in(&source);
    double value = 0.0;
    EXPECT_EQ(static_cast<int>(readNumber(in, value).result), static_cast<int>(c.result))
        << c.prefix;
    if (c.result == ReadResult::Read) {
      EXPECT_EQ(value, c.value) << c.prefix;
    }
  }
  EXPECT_LT(peakKilobytes() - before, 2048) << "kB more at the peak";
}

TEST(ReadNumber, BadTextDiscardsTheRestOfItsLineOnly) {
  std::istringstream in("abc 1 2\n3");
  double value = 0.0;
  EXPECT_EQ(readNumber(in, value).result, ReadResult::NotNumber);
  EXPECT_EQ(readNumber(in, value).result, ReadResult::Read);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(readNumber(in, value).result, ReadResult::Ended);
}

TEST(ReadAnswer, TakesOneCharacterLowered) {
  std::istringstream in("  \n Yes\xC9");
  char answer = 0;
  const char expected[] = {'y', 'e', 's', '\xC9'};
  for (char want : expected) {
    ASSERT_EQ(readAnswer(in, answer).result, ReadResult::Read);
    EXPECT_EQ(answer, want);
  }
  EXPECT_EQ(readAnswer(in, answer).result, ReadResult::Ended);
}

// A buffer that fails, wherever in the item, by throwing or by giving eof
// with an error that it keeps: the exception stays in the reader and the
// stream goes bad; either way the read gives Failed with the kept error. A
// number whose last character came just before the failure may have been
// cut short and is not taken. Without a KeptError, eof is the end.
TEST(ReadNumber, BufferThatFailsInsideAnItem) {
  using Failure = FailingInput::Failure;
  const ReadResult Failed = ReadResult::Failed;
  const ReadResult Read = ReadResult::Read;
  const ReadResult NotNumber = ReadResult::NotNumber;
  const ReadResult Ended = ReadResult::Ended;
  struct Case {
    const char* text;
    Failure failure;
    bool asked;  // the reader is given FailingInput::keptError
    ReadResult number;
    ReadResult answer;
  };
  const Case cases[] = {
      {"", Failure::Throw, true, Failed, Failed},          // at the start
      {"  \n", Failure::Throw, true, Failed, Failed},      // in the white space
      {"-", Failure::Throw, true, Failed, Read},           // after the sign
      {"12.5e", Failure::Throw, true, Failed, Read},       // after the e
      {"12.5e-3", Failure::Throw, true, Failed, Read},     // in the digits
      {"x", Failure::Throw, true, NotNumber, Read},        // in the discarded line
      {"", Failure::KeepError, true, Failed, Failed},      // at the start
      {"  \n", Failure::KeepError, true, Failed, Failed},  // in the white space
      {"12.5e", Failure::KeepError, true, Failed, Read},   // cut short
      {"12.5", Failure::KeepError, true, Failed, Read},    // perhaps cut short
      {"12.5 ", Failure::KeepError, true, Read, Read},     // whole
      {"12.5", Failure::KeepError, false, Read, Read},     // not asked: an end
      {"12.5e", Failure::KeepError, false, Ended, Read},   // not asked: an end
  };
  for (const Case& c : cases) {
    const KeptError keptError = c.asked ? FailingInput::keptError : nullptr;
    const int kept = c.failure == Failure::KeepError && c.asked ? EIO : 0;
    FailingInput numberInput(c.text, c.failure, EIO);
    std::istream numberStream(&numberInput);
    double value = 0.0;
    const Reading number = readNumber(numberStream, value, keptError);
    EXPECT_EQ(number.result, c.number) << c.text;
    EXPECT_EQ(number.error, c.number == Failed ? kept : 0) << c.text;
    EXPECT_EQ(numberStream.bad(), c.failure == Failure::Throw) << c.text;

    FailingInput answerInput(c.text, c.failure, EIO);
    std::istream answerStream(&answerInput);
    char answer = 0;
    const Reading typed = readAnswer(answerStream, answer, keptError);
    EXPECT_EQ(typed.result, c.answer) << c.text;
    EXPECT_EQ(typed.error, c.answer == Failed ? kept : 0) << c.text;
  }
}

}  // namespace
}  // namespace card24
