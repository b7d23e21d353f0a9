#include "dialogue/output_buffer.h"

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

// A failed write fails the flush with errno set, and the stream stays bad.
TEST(OutputBuffer, AFailedWriteFailsTheStreamAndKeepsErrno) {
  struct Case {
    const char* what;
    int fd;
    int error;
  };
  const int full = ::open("/dev/full", O_WRONLY);
  const Case cases[] = {
      {"closed descriptor", 1000, EBADF},
      {"/dev/full", full, ENOSPC},
  };
  for (const Case& c : cases) {
    if (c.fd < 0) {
      continue;  // no /dev/full here
    }
    OutputBuffer buffer(c.fd);
    std::ostream out(&buffer);
    errno = 0;
    out << "8 / (3 - (8 / 3)) = 24\n" << std::flush;
    EXPECT_TRUE(out.bad()) << c.what;
    EXPECT_EQ(errno, c.error) << c.what;
  }
  if (full >= 0) {
    ::close(full);
  }
}

}  // namespace
}  // namespace card24
