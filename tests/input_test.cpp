#include "dialogue/input.h"

#include "support/peak_memory.h"
#include "support/reference_read.h"
#include "support/test_streams.h"

#include <gtest/gtest.h>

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

// Same result, same remaining input and, when read, the same bits.
void expectAsExtraction(const std::string& text) {
  const Outcome got = readFrom(text, readNumber);
  const Outcome want = readFrom(text, referenceRead);
  ASSERT_EQ(static_cast<int>(got.result), static_cast<int>(want.result)) << "'" << text << "'";
  ASSERT_EQ(got.rest, want.rest) << "'" << text << "'";
  if (want.result == ReadResult::Read) {
    ASSERT_EQ(std::memcmp(&got.value, &want.value, sizeof(double)), 0)
        << "'" << text << "' read " << got.value << ", expected " << want.value;
  }
}

TEST(ReadNumber, TrickyTextsReadAsTheExtractionDoes) {
  const std::string texts[] = {
      "",
      " ",
      "\t\n\v\f\r 5",
      "7",
      "+7",
      "-7",
      "-0",
      "+-1",
      "--1",
      "0x10",
      "007.500",
      ".5",
      "5.",
      ".",
      "-.",
      "+.5",
      "1.2.3",
      "1e5",
      "1E+05",
      "1e-5",
      "1e",
      "1e+",
      "1e-x",
      "1ex",
      ".e5",
      "0e5",
      "0.e5",
      "1e5e5",
      "1e5.5",
      "e5",
      "inf",
      "-inf",
      "nan",
      "NAN",
      "infinity",
      "1e400",
      "-1e400",
      "1e-400",
      "-1e-400",
      "1e308",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "4.9e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "2.2250738585072011e-308",
      "0.1",
      "23.99999999999999",
      "9007199254740993",
      "1,5",
      "1\xff",
      "\xff"
      "1",
      std::string("1\0 2", 4),
      std::string("\0", 1),
      "\x80",
      "00000000000000000000000000000000000000001",
      "0.000000000000000000000000000000000001e36",
      "1e-0000000000000000000000000000000000005",
      "1e+0000000000000000000000000000000000308",
      "1e99999999999999999999999999999999999999",
      "1e-99999999999999999999999999999999999999",
      "0e99999999999999999999999999999999999999",
      "12 34",
      "5\n6",
      "-\n5",
      "1e\n5",
  };
  for (const std::string& text : texts) {
    expectAsExtraction(text);
    expectAsExtraction(text + " 8\n9");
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

// Numbers longer than the digits kept: the value must still be the correctly
// rounded one, ties and all.
TEST(ReadNumber, LongNumbersRoundAsTheExtractionDoes) {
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
  const std::vector<std::string> texts = {
      half,
      half.substr(0, half.size() - 5) + std::string(2000, '0') + "1e-324",
      half.substr(0, half.size() - 5) + std::string(2000, '0') + "e-324",
      "9007199254740993" + std::string(1000, '0') + "e-1000",
      "9007199254740993" + std::string(1000, '0') + "1e-1000",
      "0." + std::string(5000, '0') + "1e5001",
      std::string(5000, '9') + "e-5000",
      std::string(5000, '1'),
      "1" + std::string(5000, '0') + "e-5308",
  };
  for (const std::string& text : texts) {
    expectAsExtraction(text);
  }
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
    EXPECT_EQ(static_cast<int>(readNumber(in, value)), static_cast<int>(c.result)) << c.prefix;
    if (c.result == ReadResult::Read) {
      EXPECT_EQ(value, c.value) << c.prefix;
    }
  }
  EXPECT_LT(peakKilobytes() - before, 2048) << "kB more at the peak";
}

TEST(ReadNumber, BadTextDiscardsTheRestOfItsLineOnly) {
  std::istringstream in("abc 1 2\n3");
  double value = 0.0;
  EXPECT_EQ(readNumber(in, value), ReadResult::NotNumber);
  EXPECT_EQ(readNumber(in, value), ReadResult::Read);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(readNumber(in, value), ReadResult::Ended);
}

TEST(ReadAnswer, TakesOneCharacterLowered) {
  std::istringstream in("  \n Yes\xC9");
  char answer = 0;
  const char expected[] = {'y', 'e', 's', '\xC9'};
  for (char want : expected) {
    ASSERT_EQ(readAnswer(in, answer), ReadResult::Read);
    EXPECT_EQ(answer, want);
  }
  EXPECT_EQ(readAnswer(in, answer), ReadResult::Ended);
}

}  // namespace
}  // namespace card24
