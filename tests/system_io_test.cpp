// The system layer's promises, through both stream buffers, with the system
// calls scripted one by one (support/scripted_system_calls.h): what a pipe
// or a terminal gives only by chance, a short write, an interrupted call, a
// descriptor that would block, a wait that fails, is here on demand.
#include "platform/system_io.h"

#include "dialogue/input_buffer.h"
#include "dialogue/output_buffer.h"
#include "support/scripted_system_calls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <string>
#include <vector>

namespace card24 {
namespace {

// Any descriptor: the script answers for it.
constexpr int Descriptor = 7;

const std::string Line = "8 / (3 - (8 / 3)) = 24\n";

enum class Side { Input, Output };

struct Case {
  const char* what;
  Side side;
  std::vector<ScriptedCall> script;
  std::string arrived;  // what the reader got, or the descriptor took
  int error;            // the error that the buffer keeps
};

// The input side reads everything the buffer gives; the output side writes
// Line and flushes it. After a failure each is asked once more, and must
// neither read nor write.
std::vector<Case> cases() {
  const Side in = Side::Input;
  const Side out = Side::Output;
  return {
      {"pieces, then the end", in, {readOf("3 3"), readOf(" 8 8\n"), readEnd()}, "3 3 8 8\n", 0},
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
       "1 2",
       ENOMEM},
      {"an I/O error", in, {readOf("1 2 "), readFails(EIO)}, "1 2 ", EIO},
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

TEST(SystemIo, ScriptedCallsThroughBothBuffers) {
  for (const Case& c : cases()) {
    ScriptedSystem system(c.script);
    std::string arrived;
    int error = 0;
    if (c.side == Side::Input) {
      InputBuffer buffer(Descriptor);
      arrived.assign(std::istreambuf_iterator<char>(&buffer), {});
      error = buffer.error();
      if (error != 0) {
        EXPECT_EQ(buffer.sgetc(), std::char_traits<char>::eof()) << c.what;
      }
    } else {
      OutputBuffer buffer(Descriptor);
      buffer.sputn(Line.data(), static_cast<std::streamsize>(Line.size()));
      EXPECT_EQ(buffer.pubsync(), c.error == 0 ? 0 : -1) << c.what;
      error = buffer.error();
      if (error != 0) {
        buffer.sputn(Line.data(), static_cast<std::streamsize>(Line.size()));
        EXPECT_EQ(buffer.pubsync(), -1) << c.what;
      }
      arrived = system.written();
    }
    EXPECT_EQ(arrived, c.arrived) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(scriptProblems(system), "") << c.what;
  }
}

// A plain end is no failure: the buffer reads again when asked, and what
// came after the end is read.
TEST(SystemIo, InputReadsAgainAfterAnEnd) {
  ScriptedSystem system({readOf("y"), readEnd(), readOf("n"), readEnd()});
  InputBuffer buffer(Descriptor);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(&buffer), {}), "y");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(&buffer), {}), "n");
  EXPECT_EQ(buffer.error(), 0);
  EXPECT_EQ(scriptProblems(system), "");
}

}  // namespace
}  // namespace card24
