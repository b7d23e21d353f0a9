// The system layer's promises, through the console's reader and writer, with
// the system calls scripted one by one (support/scripted_system_calls.h): what a pipe
// or a terminal gives only by chance, a short write, an interrupted call, a
// descriptor that would block, a wait that fails, is here on demand.
#include "platform/system_io.h"

#include "dialogue/console_reader.h"
#include "dialogue/console_writer.h"
#include "support/scripted_system_calls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

// Any descriptor: the script answers for it.
constexpr int Descriptor = 7;

const std::string Line = "8 / (3 - (8 / 3)) = 24\n";

enum class Side { Input, Output };

struct Case {
  const char* what;
  Side side;
  std::vector<ScriptedCall> script;
  std::string arrived;  // the numbers read, or what the descriptor took
  int error;            // the error that the reader or the writer keeps
};

// The input side reads numbers until the input ends; the output side writes
// Line and flushes it. After the end or a failure each is asked once more,
// and must neither read nor write. A number that a failure may have cut
// short is not read.
std::vector<Case> cases() {
  const Side in = Side::Input;
  const Side out = Side::Output;
  return {
      {"pieces, then the end", in, {readOf("3 3"), readOf(" 8 8\n"), readEnd()}, "3 3 8 8", 0},
      {"interrupted read", in, {readFails(EINTR), readOf("24"), readEnd()}, "24", 0},
      {"empty non-blocking descriptor, then ready",
       in,
       {readOf("1 2"), readFails(EAGAIN), waitToRead(), readOf(" 3"), readEnd()},
       "1 2 3",
       0},
      {"EWOULDBLOCK, an interrupted wait, then ready",
       in,
       {readFails(EWOULDBLOCK), waitToRead(EINTR), waitToRead(), readOf("5"), readEnd()},
       "5",
       0},
      {"a wait that fails gives its own reason",
       in,
       {readOf("1 2"), readFails(EAGAIN), waitToRead(ENOMEM)},
       "1",
       ENOMEM},
      {"an I/O error", in, {readOf("1 2 "), readFails(EIO)}, "1 2", EIO},
      {"an error at once", in, {readFails(EISDIR)}, "", EISDIR},

      {"one write takes it all", out, {writeAll()}, Line, 0},
      {"short writes", out, {writeOf(5), writeOf(1), writeAll()}, Line, 0},
      {"interrupted write",
       out,
       {writeFails(EINTR), writeOf(3), writeFails(EINTR), writeAll()},
       Line,
       0},
      {"full non-blocking pipe, then ready",
       out,
       {writeOf(10), writeFails(EAGAIN), waitToWrite(EINTR), waitToWrite(), writeAll()},
       Line,
       0},
      {"a wait that fails gives its own reason",
       out,
       {writeOf(10), writeFails(EAGAIN), waitToWrite(EBADF)},
       Line.substr(0, 10),
       EBADF},
      {"a write error after part of it",
       out,
       {writeOf(4), writeFails(ENOSPC)},
       Line.substr(0, 4),
       ENOSPC},
      {"a write that moves nothing is an I/O error", out, {writeOf(0)}, "", EIO},
      {"a reader that has gone", out, {writeFails(BrokenPipe)}, "", BrokenPipe},
  };
}

std::string scriptProblems(const ScriptedSystem& system) {
  std::string problems;
  for (const std::string& call : system.unexpected()) {
    problems += " unexpected " + call + ";";
  }
  if (!system.finished()) {
    problems += " calls of the script left unmade;";
  }
  return problems;
}

// The numbers that reader gives until the input ends, and the error it
// ends with.
std::string numbersUntilTheEnd(ConsoleReader& reader, int& error) {
  std::ostringstream numbers;
  double value = 0.0;
  ConsoleRead read = readConsoleNumber(reader, value);
  for (; read.result == ReadResult::Read; read = readConsoleNumber(reader, value)) {
    numbers << (numbers.tellp() > 0 ? " " : "") << value;
  }
  error = read.error;
  return numbers.str();
}

TEST(SystemIo, ScriptedCallsThroughTheReaderAndTheWriter) {
  for (const Case& c : cases()) {
    ScriptedSystem system(c.script);
    std::string arrived;
    int error = 0;
    if (c.side == Side::Input) {
      ConsoleReader reader{Descriptor};
      arrived = numbersUntilTheEnd(reader, error);
      double value = 0.0;
      const ConsoleRead again = readConsoleNumber(reader, value);
      EXPECT_EQ(again.result, ReadResult::Ended) << c.what;
      EXPECT_EQ(again.error, error) << c.what;
    } else {
      ConsoleWriter writer{Descriptor};
      append(writer, Line.data(), Line.size());
      EXPECT_EQ(flush(writer), c.error == 0) << c.what;
      error = writer.error;
      if (error != 0) {
        EXPECT_FALSE(append(writer, Line.data(), Line.size()) && flush(writer)) << c.what;
      }
      arrived = system.written();
    }
    EXPECT_EQ(arrived, c.arrived) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(scriptProblems(system), "") << c.what;
  }
}

// The end is the end for good: the reader asks the system for nothing
// more, as the dialogue ends at a terminal's Ctrl-D.
TEST(SystemIo, InputReadsNothingAfterTheEnd) {
  ScriptedSystem system({readOf("y"), readEnd()});
  ConsoleReader reader{Descriptor};
  char answer = 0;
  EXPECT_EQ(readAnswer(reader, answer).result, ReadResult::Read);
  for (int i = 0; i < 2; ++i) {
    const ConsoleRead end = readAnswer(reader, answer);
    EXPECT_EQ(end.result, ReadResult::Ended);
    EXPECT_EQ(end.error, 0);
  }
  EXPECT_EQ(scriptProblems(system), "");
}

}  // namespace
}  // namespace card24_test
