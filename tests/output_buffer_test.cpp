#include "dialogue/output_buffer.h"

#include "platform/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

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

class OutputBufferOnAPipe : public ::testing::Test {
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

TEST_F(OutputBufferOnAPipe, NothingReachesTheDescriptorBeforeAFlush) {
  OutputBuffer buffer(writeEnd());
  std::ostream out(&buffer);
  out << "Enter a margin of error: ";
  EXPECT_EQ(drain(readEnd()), "");
  out.flush();
  EXPECT_EQ(drain(readEnd()), "Enter a margin of error: ");
  out << 192 << " solutions were found." << '\n' << std::flush;
  EXPECT_EQ(drain(readEnd()), "192 solutions were found.\n");
}

TEST_F(OutputBufferOnAPipe, MoreThanTheBufferHoldsArrivesWholeAndInOrder) {
  OutputBuffer buffer(writeEnd());
  std::ostream out(&buffer);
  std::string text;
  for (int i = 0; text.size() < 10000; ++i) {
    text += std::to_string(i) + " ";
  }
  out << text.substr(0, 5000);
  out.write(text.data() + 5000, static_cast<std::streamsize>(text.size() - 5000));
  out.flush();
  EXPECT_TRUE(out.good());
  EXPECT_EQ(drain(readEnd()), text);
}

// A failed write fails the flush and keeps its error, and the stream stays
// bad: nothing is written after it, not even once the descriptor would take
// it.
TEST(OutputBuffer, AFailedWriteFailsTheStreamAndKeepsItsError) {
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
    OutputBuffer buffer(c.fd);
    std::ostream out(&buffer);
    EXPECT_EQ(buffer.error(), 0) << c.what;
    out << "8 / (3 - (8 / 3)) = 24\n" << std::flush;
    EXPECT_TRUE(out.bad()) << c.what;
    EXPECT_EQ(buffer.error(), c.error) << c.what;
    out.clear();
    EXPECT_FALSE(out << "more" << std::flush) << c.what;
    EXPECT_EQ(buffer.error(), c.error) << c.what;
  }
  ::close(full);
}

// A descriptor made non-blocking by someone else, with a pipe that is full:
// the buffer waits until the reader takes some, and loses nothing. The
// reader is the test itself, on the same thread: it takes a few kilobytes
// each time the buffer waits, so the pipe is full again and again.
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

TEST_F(OutputBufferOnAPipe, WaitsWhileANonBlockingPipeIsFull) {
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
  OutputBuffer buffer(writeEnd());
  std::ostream out(&buffer);
  for (size_t at = 0; at < text.size() && out; at += 1000) {
    out << text.substr(at, 1000) << std::flush;
  }
  replaceSystemCalls(replaced);
  EXPECT_TRUE(out.good());
  EXPECT_EQ(buffer.error(), 0);
  // A megabyte through a pipe of at most 64 kB: it was full many times.
  EXPECT_GT(DrainOnWait::waits, 200);
  EXPECT_EQ(DrainOnWait::received + drain(readEnd()), text);
}

}  // namespace
}  // namespace card24
