#include "dialogue/dialogue.h"

#include "platform/system_io.h"
#include "support/dialogue_texts.h"
#include "support/memory_system.h"
#include "support/peak_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace card24_test {
namespace {

using namespace card24;

struct Session {
  int status;
  std::string out;
  std::string err;
  int outputWrites;
};

// Runs the dialogue on the standard descriptors, which system answers for;
// gives its status and, if asked, the input that it left unread. The
// reader reads nothing after the end, and each message is one write.
int runDialogueOn(MemorySystem& system, std::string* unread = nullptr) {
  ConsoleReader in{StandardInput};
  ConsoleWriter out{StandardOutput};
  ConsoleWriter errors{StandardError};
  const int status = runDialogue(in, out, errors);
  if (unread != nullptr) {
    *unread = std::string(in.buffer + in.next, in.buffer + in.end) + system.unread();
  }
  EXPECT_EQ(system.readsAfterTheEnd(), 0);
  EXPECT_EQ(system.errorWrites(), std::count(system.err().begin(), system.err().end(), '\n'));
  return status;
}

// A dialogue that loops on its input stops when its output is full, long
// before it could exhaust memory.
constexpr std::size_t SessionOutputLimit = 64 << 20;

// The input arrives in reads of at most piece bytes.
Session runSession(const std::string& input, std::size_t piece = 4096) {
  MemorySystem system(input);
  system.piece = piece;
  system.outputLimit = SessionOutputLimit;
  const int status = runDialogueOn(system);
  return {status, system.out(), system.err(), system.outputWrites()};
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What one card writes from its numbers prompt to its separator, for an
// answer typed without detours.
std::string card(const std::string& lines, int count) {
  return NumbersPrompt + MarginPrompt + "\n" + lines + "\n" + countLine(count) + Question +
         Separator;
}

std::string repeated(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

const std::string Card3388 = repeated("8 / (3 - (8 / 3)) = 24\n", 4);

// One write at each flush point: the title, its blank line, each prompt,
// the line end after the margin, each solution line, the blank line after
// them, the count, its blank line, the question, the line end after the
// answer and the separator.
TEST(Dialogue, WholeSessionByteForByte) {
  const Session s = runSession("3 3 8 8\n0.001\nn\n");
  EXPECT_EQ(s.out, Title + card(Card3388, 4));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.err, "");
  EXPECT_EQ(s.outputWrites, 15);
}

TEST(Dialogue, CountOfOneAndOfZeroUseTheSameWords) {
  EXPECT_EQ(runSession("1 3 4 6 0.001 y 1 1 1 11 0.001 n").out,
            Title + card("6 / (1 - (3 / 4)) = 24\n", 1) + card("", 0));
}

// The input is not echoed, so how it is spread over lines, and over the
// reads that bring it, does not show in the output.
TEST(Dialogue, LayoutOfTheInputDoesNotMatter) {
  const std::string expected = Title + card(Card3388, 4) + card(Card3388, 4);
  for (const char* input :
       {"3 3 8 8 0.001 y 8 8 3 3 0.001 n", "3\n3\n\n8\t8\n0.001\ny\n8 8 3 3\n\n 0.001\n\n  n\n",
        "3 3 8 8\r\n0.001\r\nY\r\n3 8 3 8\r\n0.001\r\nN\r\n"}) {
    for (const std::size_t piece : {1, 3, 4096}) {
      const Session s = runSession(input, piece);
      EXPECT_EQ(s.out, expected) << input << piece;
      EXPECT_EQ(s.status, 0) << input << piece;
    }
  }
}

// A session with an item of every kind, each of which the reader may meet
// cut at the edge of a read: numbers with signs, points and exponents, bad
// text whose line is discarded, a number too large, CRLF line ends, blank
// lines, answers that ask again, a NUL and bytes above 127.
const std::string EveryItem = std::string("3 3 8 8\r\n0.001\r\nyes\n-4 +6 1. 1\n\n1e-3\tx\n") +
                              "abc 1 2 3\n1 5 5 5\n.\n-1e999\n10E-5 Y\n" +
                              std::string("2 3\0 x\n", 7) + "\xff\n24 1 1 0 0.0010 \n\n  N\n";

// Where the reads of the input end does not show in what the dialogue
// writes: in pieces of every size from 1 byte up, the same bytes, messages
// and status as the input read whole, also where it ends with a failed read
// inside a number. And at the edge of the reader's own buffer: padded with
// blanks in front, so that each byte of the input in turn is the last of a
// full buffer, the input still gives what it gives alone.
TEST(Dialogue, WhereTheReadsEndDoesNotShow) {
  struct Ending {
    std::string input;
    int error;
  };
  const Ending endings[] = {{EveryItem, 0},
                            {EveryItem.substr(0, EveryItem.rfind("0.0010") + 4), EIO}};
  const std::size_t bufferSize = sizeof ConsoleReader{StandardInput}.buffer;
  for (const Ending& e : endings) {
    MemorySystem whole(e.input, e.error);
    const int status = runDialogueOn(whole);
    ASSERT_EQ(status, e.error == 0 ? 0 : 1);
    const auto expectSame = [&](const std::string& input, std::size_t piece,
                                const std::string& where) {
      MemorySystem system(input, e.error);
      system.piece = piece;
      EXPECT_EQ(runDialogueOn(system), status) << where;
      EXPECT_EQ(system.out(), whole.out()) << where;
      EXPECT_EQ(system.err(), whole.err()) << where;
      return system.out() == whole.out() && system.err() == whole.err();
    };
    for (std::size_t piece = 1; piece <= e.input.size(); ++piece) {
      ASSERT_TRUE(expectSame(e.input, piece, "in pieces of " + std::to_string(piece)));
    }
    for (std::size_t last = 0; last < e.input.size(); ++last) {
      const std::string padding(bufferSize - 1 - last, ' ');
      ASSERT_TRUE(expectSame(padding + e.input, static_cast<std::size_t>(-1),
                             "byte " + std::to_string(last) + " last in the buffer"));
    }
  }
}

// Diagnostics that cannot be written change nothing else: standard output
// gets the same bytes and the run ends with the same status, whether it
// ends at the answer n, at the end of the input, at a failed read or at
// a full standard output. The writer gives up on standard error at its
// first failure.
TEST(Dialogue, FailingStandardErrorChangesNothingElse) {
  struct Case {
    std::string input;
    int inputError;
    std::size_t outputLimit;
  };
  const Case cases[] = {
      {EveryItem, 0, static_cast<std::size_t>(-1)},
      {"abc\n3 3 8 8 0.001 y 1 2", 0, static_cast<std::size_t>(-1)},
      {"1e999\n3 3 8 8 0.0", EIO, static_cast<std::size_t>(-1)},
      {"x\n3 3 8 8 0.001 n", 0, Title.size() + NumbersPrompt.size() + 3},
  };
  for (const Case& c : cases) {
    MemorySystem plain(c.input, c.inputError);
    plain.outputLimit = c.outputLimit;
    const int status = runDialogueOn(plain);
    ASSERT_NE(plain.err(), "") << c.input;
    for (const int error : {EBADF, EPIPE, ENOSPC}) {
      MemorySystem system(c.input, c.inputError);
      system.outputLimit = c.outputLimit;
      system.errorFailure = error;
      ConsoleReader in{StandardInput};
      ConsoleWriter out{StandardOutput};
      ConsoleWriter errors{StandardError};
      const std::string where = c.input + ", standard error failing with " + std::strerror(error);
      EXPECT_EQ(runDialogue(in, out, errors), status) << where;
      EXPECT_EQ(system.out(), plain.out()) << where;
      EXPECT_EQ(system.err(), "") << where;
      EXPECT_EQ(system.errorWrites(), 1) << where;
      EXPECT_EQ(errors.error, error) << where;
    }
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
    EXPECT_EQ(s.out,
              Title + NumbersPrompt + MarginPrompt + "\n\n" + countLine(0) + questions + Separator)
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

// Bytes that belong to no number are reported like any other bad text, and
// white space of any length is only white space.
TEST(Dialogue, HostileBytesAreBadTextLikeAnyOther) {
  const std::string notNumber = "card24: not a number: type the four numbers of the card again\n";
  struct Case {
    std::string input;
    std::string err;
  };
  const Case cases[] = {
      {std::string("3 3\0 8 8\n", 9) + "3 3 8 8 0.001 n", notNumber},
      {"3 3 \xff\xfe 8\n3 3 8 8 0.001 n", notNumber},
      {"\x80\n.\n-\n3 3 8 8 0.001 n", notNumber + notNumber + notNumber},
      {std::string(1'000'000, ' ') + "3 3 8 8" + std::string(1'000'000, '\n') + "0.001 n", ""},
  };
  for (const Case& c : cases) {
    const Session s = runSession(c.input);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.err, c.err);
    EXPECT_TRUE(endsWith(s.out, card(Card3388, 4)));
  }
}

// A number too small for a double is read as 0, and a zero may carry an
// exponent.
TEST(Dialogue, NumbersAreReadAsFarAsTheyGo) {
  const Session s = runSession("24 1e-400 1 0.0e5 0.001 n");
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.err, "");
  EXPECT_NE(s.out.find("\n0 + (24 * (0 + 1)) = 24\n"), std::string::npos);
}

// A bad number that the end cuts off is reported as any other, before the
// end of the input; the prompt it was read at is not written again.
TEST(Dialogue, EndOfInputEndsTheRunWithStatusOne) {
  struct Case {
    const char* input;
    std::string out;
    std::string err;  // before the message of the end
  };
  const std::string first = Title + card("", 0);
  const std::string atCard = Title + NumbersPrompt + "\n";
  const std::string atMargin = Title + NumbersPrompt + MarginPrompt + "\n";
  const std::string cardAgain = "card24: not a number: type the four numbers of the card again\n";
  const std::string marginAgain = "card24: not a number: type the margin again\n";
  const Case cases[] = {
      {"", atCard, ""},
      {"1 1 1", atCard, ""},
      {"1 1 1 11", atMargin, ""},
      {"1 1 1 11 1e", atMargin, marginAgain},
      {"3 3 8 8 1e400", atMargin, "card24: number too large for a double: type the margin again\n"},
      {"3 3 8 -1e400", atCard,
       "card24: number too large for a double: type the four numbers of the card again\n"},
      {"3 3 8 8\n-", atMargin, marginAgain},
      {"1 1 1 11 0.001", first.substr(0, first.size() - Separator.size()) + "\n", ""},
      {"1 1 1 11 0.001 x", first.substr(0, first.size() - Separator.size()) + Question + "\n", ""},
      {"1 1 1 11 0.001 y", first + NumbersPrompt + "\n", ""},
      {"1 1 1 11 0.001 y 2 .", first + NumbersPrompt + "\n", cardAgain},
      // Text before the end that is not a number asks again.
      {"1 1 1 11 0.001 y abc", first + NumbersPrompt + NumbersPrompt + "\n", cardAgain},
  };
  for (const Case& c : cases) {
    const Session s = runSession(c.input);
    EXPECT_EQ(s.out, c.out) << c.input;
    EXPECT_EQ(s.status, 1) << c.input;
    EXPECT_EQ(s.err, c.err + InputEnded) << c.input;
  }
}

// Wherever the input stops, the run ends as the end of input says: at the
// prompt it was waiting at, with one line end, the message and status 1.
TEST(Dialogue, EveryCutOfTheInputEndsAtAPrompt) {
  const std::string input = "3 3 8 8 0.001 x Y 1 2 abc\n1 1 1 11\n1e999\n.5 yes\n24 1 1 0 0 N\n";
  const Session full = runSession(input);
  ASSERT_EQ(full.status, 0);
  ASSERT_EQ(full.err,
            "card24: not a number: type the four numbers of the card again\n"
            "card24: number too large for a double: type the margin again\n"
            "card24: not a number: type the four numbers of the card again\n");
  const size_t finalAnswer = input.rfind('N');
  std::string previous;
  for (size_t cut = 0; cut < input.size(); ++cut) {
    const Session s = runSession(input.substr(0, cut));
    const std::string where =
        "cut after " + std::to_string(cut) + ": '" + input.substr(0, cut) + "'";
    if (cut > finalAnswer) {
      EXPECT_EQ(s.status, 0) << where;
      EXPECT_EQ(s.out, full.out) << where;
      continue;
    }
    EXPECT_EQ(s.status, 1) << where;
    EXPECT_TRUE(endsWith(s.err, InputEnded)) << where;
    ASSERT_TRUE(endsWith(s.out, "\n")) << where;
    const std::string shown = s.out.substr(0, s.out.size() - 1);
    EXPECT_TRUE(endsWith(shown, NumbersPrompt) || endsWith(shown, MarginPrompt) ||
                endsWith(shown, Question))
        << where;
    // Cut between two items, the run got exactly as far as the whole session.
    if (cut == 0 || isWhiteSpace(static_cast<unsigned char>(input[cut]))) {
      EXPECT_EQ(full.out.compare(0, shown.size(), shown), 0) << where;
      EXPECT_GE(shown.size(), previous.size()) << where;
      previous = shown;
    }
  }
}

// Wherever standard output starts to fail, the run stops with status 1 and
// a message, and never reads the item whose prompt it could not write.
TEST(Dialogue, EveryCutOfTheOutputStopsTheRun) {
  const std::string input = "3 3 8 8 0.001 y 1 2 3 4 0.001 n";
  const Session full = runSession(input);
  struct Prompt {
    size_t end;          // where its text ends in the whole session's output
    std::string unread;  // what is still to read while it waits
  };
  const auto promptEnd = [&](const std::string& prompt) {
    return full.out.find(prompt) + prompt.size();
  };
  const Prompt prompts[] = {
      {promptEnd(NumbersPrompt), input},
      {promptEnd(MarginPrompt), "0.001 y 1 2 3 4 0.001 n"},
      {promptEnd(Question), "y 1 2 3 4 0.001 n"},
      {promptEnd(Separator + NumbersPrompt), "1 2 3 4 0.001 n"},
  };
  for (size_t limit = 0; limit <= full.out.size(); ++limit) {
    MemorySystem system(input);
    system.outputLimit = limit;
    std::string unread;
    const int status = runDialogueOn(system, &unread);
    const std::string& err = system.err();
    const std::string where = "output cut after " + std::to_string(limit);
    EXPECT_EQ(system.out(), full.out.substr(0, limit)) << where;
    if (limit == full.out.size()) {
      EXPECT_EQ(status, 0) << where;
      EXPECT_EQ(err, "") << where;
      continue;
    }
    EXPECT_EQ(status, 1) << where;
    EXPECT_EQ(err.rfind("card24: cannot write standard output: ", 0), 0u) << where << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << where << err;
    for (const Prompt& prompt : prompts) {
      if (limit < prompt.end) {
        EXPECT_TRUE(endsWith(unread, prompt.unread)) << where << ", unread '" << unread << "'";
        break;
      }
    }
  }
}

// A read that fails, at a boundary or inside a number, ends the run as the
// end of input does, at the prompt it was waiting at, but names the failure.
TEST(Dialogue, FailedReadEndsTheRunWithItsReason) {
  struct Case {
    const char* input;
    int error;
    std::string out;
  };
  const std::string atMargin = Title + NumbersPrompt + MarginPrompt + "\n";
  const std::string atQuestion =
      Title + NumbersPrompt + MarginPrompt + "\n\n" + countLine(0) + Question + "\n";
  const Case cases[] = {
      {"", EISDIR, Title + NumbersPrompt + "\n"},
      // The 4 may have been cut short: the card is not taken.
      {"1 2 3 4", EIO, Title + NumbersPrompt + "\n"},
      {"1 2 3 4 ", EIO, atMargin},
      {"1 2 3 4 0.0", ECONNRESET, atMargin},
      {"1 2 3 4 1e-", EIO, atMargin},
      {"1 1 1 11 0 ", EIO, atQuestion},
      {"1 1 1 11 0\n", EIO, atQuestion},
  };
  for (const Case& c : cases) {
    MemorySystem system(c.input, c.error);
    EXPECT_EQ(runDialogueOn(system), 1) << c.input;
    EXPECT_EQ(system.out(), c.out) << c.input;
    EXPECT_EQ(system.err(),
              std::string("card24: cannot read standard input: ") + std::strerror(c.error) + "\n")
        << c.input;
  }
}

// The message of a failed write names the error that the writer kept,
// whatever set errno since: here strtod's ERANGE for a margin too small for a
// double, read after the margin prompt could not be written whole.
TEST(Dialogue, WriteErrorIsTheWritersNotTheLatestErrno) {
  const std::string input = "3 3 8 8 1e-400 n";
  const size_t marginPromptEnd = (Title + NumbersPrompt + MarginPrompt).size();
  for (const size_t limit : {marginPromptEnd - 1, marginPromptEnd, marginPromptEnd + 1}) {
    MemorySystem system(input);
    system.outputLimit = limit;
    EXPECT_EQ(runDialogueOn(system), 1);
    EXPECT_EQ(system.err(),
              std::string("card24: cannot write standard output: ") + std::strerror(ENOSPC) + "\n")
        << "output cut after " << limit;
  }
}

TEST(Dialogue, ThousandsOfCardsUseNoMoreMemoryThanOne) {
  if (peakKilobytes() < 0) {
    GTEST_SKIP() << "no /proc/self/status here";
  }
  // The input is made, and its memory taken, before the peak is noted.
  const auto input = [](int cards) {
    std::string text;
    for (int i = 0; i < cards; ++i) {
      text += "24 1 1 0 0.001 y\n";
    }
    return text + "3 3 8 8 0.001 n\n";
  };
  const auto run = [](MemorySystem& system) {
    system.keepOutput = false;
    return runDialogueOn(system);
  };
  {
    MemorySystem few(input(10));
    ASSERT_EQ(run(few), 0);
  }
  MemorySystem many(input(5000));
  const long before = peakKilobytes();
  ASSERT_EQ(run(many), 0);
  EXPECT_LT(peakKilobytes() - before, 256) << "kB more at the peak";
}

}  // namespace
}  // namespace card24_test
