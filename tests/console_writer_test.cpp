#include "dialogue/console_writer.h"

#include "platform/system_calls.h"
#include "support/scripted_system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace card24 {
namespace {

// What is waiting in the pipe, read without blocking.
std::string drain(int fd) {
  std::string text;
  char chunk[1024];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<size_t>(n));
  }
  return text;
}

bool appendText(ConsoleWriter& writer, const std::string& text) {
  return append(writer, text.data(), text.size());
}

class ConsoleWriterOnAPipe : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe(fds_), 0);
    ASSERT_EQ(::fcntl(fds_[0], F_SETFL, O_NONBLOCK), 0);
  }
  void TearDown() override {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  int readEnd() const { return fds_[0]; }
  int writeEnd() const { return fds_[1]; }

 private:
  int fds_[2] = {-1, -1};
};

TEST_F(ConsoleWriterOnAPipe, NothingReachesTheDescriptorBeforeAFlush) {
  ConsoleWriter writer{writeEnd()};
  appendText(writer, "Enter a margin of error: ");
  EXPECT_EQ(drain(readEnd()), "");
  EXPECT_TRUE(flush(writer));
  EXPECT_EQ(drain(readEnd()), "Enter a margin of error: ");
  appendText(writer, "192 solutions were found.\n");
  EXPECT_TRUE(flush(writer));
  EXPECT_EQ(drain(readEnd()), "192 solutions were found.\n");
}

TEST_F(ConsoleWriterOnAPipe, MoreThanTheBufferHoldsArrivesWholeAndInOrder) {
  ConsoleWriter writer{writeEnd()};
  std::string text;
  for (int i = 0; text.size() < 20000; ++i) {
    text += std::to_string(i) + " ";
  }
  // Pieces that fill the buffer, and one larger than all of it.
  EXPECT_TRUE(appendText(writer, text.substr(0, 3000)));
  EXPECT_TRUE(appendText(writer, text.substr(3000, 3000)));
  EXPECT_TRUE(appendText(writer, text.substr(6000, 10000)));
  EXPECT_TRUE(appendText(writer, text.substr(16000)));
  EXPECT_TRUE(flush(writer));
  EXPECT_EQ(writer.error, 0);
  EXPECT_EQ(drain(readEnd()), text);
}

// A failed write fails the flush and keeps its error, and the writer stays
// failed: nothing is written after it, not even once the descriptor would
// take it.
TEST(ConsoleWriter, AFailedWriteFailsTheWriterAndKeepsItsError) {
  struct Case {
    const char* what;
    int fd;
    int error;
  };
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0) << "/dev/full";
  const Case cases[] = {
      {"closed descriptor", 1000, EBADF},
      {"/dev/full", full, ENOSPC},
  };
  for (const Case& c : cases) {
    ConsoleWriter writer{c.fd};
    EXPECT_TRUE(appendText(writer, "8 / (3 - (8 / 3)) = 24\n")) << c.what;
    EXPECT_FALSE(flush(writer)) << c.what;
    EXPECT_EQ(writer.error, c.error) << c.what;
    EXPECT_FALSE(appendText(writer, "more")) << c.what;
    EXPECT_FALSE(flush(writer)) << c.what;
    EXPECT_EQ(writer.error, c.error) << c.what;
  }
  ::close(full);
}

// A descriptor made non-blocking by someone else, with a pipe that is full:
// the writer waits until the reader takes some, and loses nothing. The
// reader is the test itself, on the same thread: it takes a few kilobytes
// each time the writer waits, so the pipe is full again and again.
struct DrainOnWait {
  static int wait(int fd, bool forWriting) {
    ++waits;
    char chunk[4096];
    const ssize_t n = ::read(readEnd, chunk, sizeof chunk);
    if (n > 0) {
      received.append(chunk, static_cast<size_t>(n));
    }
    return realSystemCalls().wait(fd, forWriting);
  }
  static int readEnd;
  static int waits;
  static std::string received;
};
int DrainOnWait::readEnd = -1;
int DrainOnWait::waits = 0;
std::string DrainOnWait::received;

TEST_F(ConsoleWriterOnAPipe, WaitsWhileANonBlockingPipeIsFull) {
  ASSERT_EQ(::fcntl(writeEnd(), F_SETFL, O_NONBLOCK), 0);
  std::string text;
  for (int i = 0; text.size() < (1 << 20); ++i) {
    text += std::to_string(i) + " = 24\n";
  }
  DrainOnWait::readEnd = readEnd();
  DrainOnWait::waits = 0;
  DrainOnWait::received.clear();
  const SystemCalls real = realSystemCalls();
  const SystemCalls replaced = replaceSystemCalls({real.read, real.write, DrainOnWait::wait});
  ConsoleWriter writer{writeEnd()};
  bool written = true;
  for (size_t at = 0; at < text.size() && written; at += 1000) {
    written = appendText(writer, text.substr(at, 1000)) && flush(writer);
  }
  replaceSystemCalls(replaced);
  EXPECT_TRUE(written);
  EXPECT_EQ(writer.error, 0);
  // A megabyte through a pipe of at most 64 kB: it was full many times.
  EXPECT_GT(DrainOnWait::waits, 200);
  EXPECT_EQ(DrainOnWait::received + drain(readEnd()), text);
}

// Any descriptor: the script answers for it.
constexpr int Descriptor = 7;

// Where the system takes less than the whole line and then fails, or fails
// at once, the line is refused, and so is everything after it.
TEST(ConsoleWriter, ALineNotWrittenWholeFailsTheWriter) {
  const std::string line = "((1 + 2) + 3) * 4 = 24\n";
  struct Case {
    const char* what;
    std::vector<ScriptedCall> script;
    std::vector<bool> written;
    std::string kept;
  };
  const Case cases[] = {
      {"room for all",
       {writeAll(), writeAll(), writeAll()},
       {true, true, true},
       line + line + line},
      {"full in the second line",
       {writeAll(), writeOf(5), writeFails(ENOSPC)},
       {true, false, false},
       line + "((1 +"},
      {"refused at once", {writeFails(EIO)}, {false, false, false}, ""},
  };
  for (const Case& c : cases) {
    ScriptedSystem system(c.script);
    ConsoleWriter writer{Descriptor};
    const LineOutput output = solutionLines(writer);
    std::vector<bool> written;
    for (int i = 0; i < 3; ++i) {
      written.push_back(output.write(output.context, line.data(), line.size()));
    }
    EXPECT_EQ(appendText(writer, "7 solutions were found."), c.written.back()) << c.what;
    EXPECT_EQ(written, c.written) << c.what;
    EXPECT_EQ(writer.error != 0, !c.written.back()) << c.what;
    EXPECT_EQ(system.written(), c.kept) << c.what;
    EXPECT_TRUE(system.finished() && system.unexpected().empty()) << c.what;
  }
}

// Text is held until a flush point, and each flush point hands on
// everything since the one before, in one write, in the order it was
// appended; a flush with nothing waiting writes nothing.
TEST(ConsoleWriter, EachFlushPointIsOneWriteOfWhatWaits) {
  ScriptedSystem system({writeAll(), writeAll(), writeAll(), writeAll()});
  ConsoleWriter writer{Descriptor};
  const LineOutput lines = solutionLines(writer);
  appendText(writer, "\nEnter a margin of error: ");
  EXPECT_TRUE(system.writes().empty());
  EXPECT_TRUE(flush(writer));
  EXPECT_TRUE(lines.write(lines.context, "6 / (1 - (3 / 4)) = 24\n", 23));
  appendText(writer, "\n");
  EXPECT_TRUE(lines.write(lines.context, "4 * (3 + (1 + 2)) = 24\n", 23));
  appendText(writer, "-2147483648 solutions were found.\n");
  EXPECT_TRUE(flush(writer));
  EXPECT_TRUE(flush(writer));
  const std::vector<std::string> expected = {
      "\nEnter a margin of error: ", "6 / (1 - (3 / 4)) = 24\n", "\n4 * (3 + (1 + 2)) = 24\n",
      "-2147483648 solutions were found.\n"};
  EXPECT_EQ(system.writes(), expected);
  EXPECT_EQ(writer.error, 0);
  EXPECT_TRUE(system.unexpected().empty());
}

}  // namespace
}  // namespace card24
