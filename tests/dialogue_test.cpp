#include "dialogue/dialogue.h"

#include "captured_output.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace card24 {
namespace {

const std::string Title = "card24 - every way to make 24 from the four numbers of a card\n\n";
const std::string NumbersPrompt = "Enter the four numbers on the 24 card (in decimal form):\n";
const std::string MarginPrompt = "\nEnter a margin of error: ";
const std::string Question = "Another 24 card? (y=yes, n=no) ";
const std::string Separator = "\n" + std::string(56, '-') + "\n";
const std::string Ended = "card24: input ended before the answer n\n";

struct Session {
  int status;
  std::string out;
  std::string err;
};

Session runSession(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream err;
  std::streambuf* savedIn = std::cin.rdbuf(in.rdbuf());
  std::streambuf* savedErr = std::cerr.rdbuf(err.rdbuf());
  std::cin.clear();
  CapturedOutput out;
  const int status = runDialogue();
  std::cin.rdbuf(savedIn);
  std::cin.clear();
  std::cerr.rdbuf(savedErr);
  return {status, out.text(), err.str()};
}

// What one card writes from its numbers prompt to its separator, for an
// answer typed without detours.
std::string card(const std::string& lines, int count) {
  return NumbersPrompt + MarginPrompt + "\n" + lines + "\n" + std::to_string(count) +
         " solutions were found.\n\n" + Question + Separator;
}

std::string repeated(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

const std::string Card3388 = repeated("8 / (3 - (8 / 3)) = 24\n", 4);

TEST(Dialogue, WholeSessionByteForByte) {
  const Session s = runSession("3 3 8 8\n0.001\nn\n");
  EXPECT_EQ(s.out, Title + card(Card3388, 4));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.err, "");
}

TEST(Dialogue, CountOfOneAndOfZeroUseTheSameWords) {
  EXPECT_EQ(runSession("1 3 4 6 0.001 y 1 1 1 11 0.001 n").out,
            Title + card("6 / (1 - (3 / 4)) = 24\n", 1) + card("", 0));
}

// The input is not echoed, so how it is spread over lines does not show in
// the output.
TEST(Dialogue, LayoutOfTheInputDoesNotMatter) {
  const std::string expected = Title + card(Card3388, 4) + card(Card3388, 4);
  for (const char* input :
       {"3 3 8 8 0.001 y 8 8 3 3 0.001 n", "3\n3\n\n8\t8\n0.001\ny\n8 8 3 3\n\n 0.001\n\n  n\n",
        "3 3 8 8\r\n0.001\r\nY\r\n3 8 3 8\r\n0.001\r\nN\r\n"}) {
    const Session s = runSession(input);
    EXPECT_EQ(s.out, expected) << input;
    EXPECT_EQ(s.status, 0) << input;
  }
}

TEST(Dialogue, AnswersOtherThanYOrNAskAgain) {
  struct Case {
    const char* answer;
    size_t questions;
  };
  const Case cases[] = {
      {"abc\nn\n", 4},     // a, b and c each ask once more, on one line
      {"xn\n", 2},         // the n after x ends the run without waiting
      {"\n\n   N\n", 1},   // blank lines and blanks before the answer are skipped
      {"\xff\xc9n\n", 3},  // bytes above 127 are no letters
  };
  for (const Case& c : cases) {
    const Session s = runSession(std::string("1 1 1 11 0.001\n") + c.answer);
    const std::string questions = repeated(Question, c.questions);
    EXPECT_EQ(s.out, Title + NumbersPrompt + MarginPrompt + "\n\n0 solutions were found.\n\n" +
                         questions + Separator)
        << c.answer;
    EXPECT_EQ(s.status, 0) << c.answer;
  }
}

// Only the answer character is consumed: the rest of its line is read next.
TEST(Dialogue, RestOfTheAnswerLineIsTheNextInput) {
  const Session s = runSession("1 1 1 11 0.001\ny 3 3 8 8\n0.001\nn\n");
  EXPECT_EQ(s.out, Title + card("", 0) + card(Card3388, 4));
  EXPECT_EQ(s.status, 0);
}

TEST(Dialogue, BadNumbersAreReportedAndAskedAgain) {
  struct Case {
    const char* input;
    std::string out;
    std::string err;
  };
  const std::string cardAgain = "card24: not a number: type the four numbers of the card again\n";
  const std::string marginAgain = "card24: not a number: type the margin again\n";
  const std::string cardTooLarge =
      "card24: number too large for a double: type the four numbers of the card again\n";
  const std::string marginTooLarge =
      "card24: number too large for a double: type the margin again\n";
  const Case cases[] = {
      // The rest of a bad line goes too, numbers and all.
      {"abc 1 2 3\n3 3 8 8 0.001 n", Title + NumbersPrompt + card(Card3388, 4), cardAgain},
      {"3 3 x 8\n3 3 8 8 0.001 n", Title + NumbersPrompt + card(Card3388, 4), cardAgain},
      {"1e400 3 8 8\n3 3 8 8 0.001 n", Title + NumbersPrompt + card(Card3388, 4), cardTooLarge},
      {"inf\nnan\n3 3 8 8 0.001 n", Title + NumbersPrompt + NumbersPrompt + card(Card3388, 4),
       cardAgain + cardAgain},
      {"3 3 8 8\n.\n-1e999\n0.001 n",
       Title + NumbersPrompt + MarginPrompt + MarginPrompt +
           card(Card3388, 4).substr(NumbersPrompt.size()),
       marginAgain + marginTooLarge},
      // yes: y answers, then es is no number.
      {"1 1 1 11 0.001 yes\n3 3 8 8 0.001 n",
       Title + card("", 0) + NumbersPrompt + card(Card3388, 4), cardAgain},
  };
  for (const Case& c : cases) {
    const Session s = runSession(c.input);
    EXPECT_EQ(s.out, c.out) << c.input;
    EXPECT_EQ(s.err, c.err) << c.input;
    EXPECT_EQ(s.status, 0) << c.input;
  }
}

// Tiny and hexadecimal-looking numbers are read as far as they are numbers.
TEST(Dialogue, NumbersAreReadAsFarAsTheyGo) {
  const Session s = runSession("24 1e-400 1 0.0e5 0.001 n");
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.err, "");
  EXPECT_NE(s.out.find("\n0 + (24 * (0 + 1)) = 24\n"), std::string::npos);
}

TEST(Dialogue, EndOfInputEndsTheRunWithStatusOne) {
  struct Case {
    const char* input;
    std::string out;
  };
  const std::string first = Title + card("", 0);
  const Case cases[] = {
      {"", Title + NumbersPrompt + "\n"},
      {"1 1 1", Title + NumbersPrompt + "\n"},
      {"1 1 1 11", Title + NumbersPrompt + MarginPrompt + "\n"},
      {"1 1 1 11 1e", Title + NumbersPrompt + MarginPrompt + "\n"},
      {"1 1 1 11 0.001", first.substr(0, first.size() - Separator.size()) + "\n"},
      {"1 1 1 11 0.001 x", first.substr(0, first.size() - Separator.size()) + Question + "\n"},
      {"1 1 1 11 0.001 y", first + NumbersPrompt + "\n"},
      {"1 1 1 11 0.001 y abc", first + NumbersPrompt + NumbersPrompt + "\n"},
  };
  for (const Case& c : cases) {
    const Session s = runSession(c.input);
    EXPECT_EQ(s.out, c.out) << c.input;
    EXPECT_EQ(s.status, 1) << c.input;
    EXPECT_EQ(s.err.substr(s.err.size() - Ended.size()), Ended) << c.input;
  }
}

}  // namespace
}  // namespace card24
