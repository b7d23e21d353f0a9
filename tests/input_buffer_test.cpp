#include "dialogue/input_buffer.h"

#include "dialogue/input.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <istream>
#include <iterator>
#include <string>
#include <thread>

namespace card24 {
namespace {

std::string readAll(InputBuffer& buffer) {
  return std::string(std::istreambuf_iterator<char>(&buffer), {});
}

// Writes text into a new pipe, in pieces with pauses between them, from a
// thread of its own; the read end is made non-blocking where asked.
class PipeFeed {
 public:
  PipeFeed(std::vector<std::string> pieces, bool nonBlocking) {
    EXPECT_EQ(::pipe(fds_), 0);
    if (nonBlocking) {
      EXPECT_EQ(::fcntl(fds_[0], F_SETFL, O_NONBLOCK), 0);
    }
    writer_ = std::thread([this, pieces] {
      for (const std::string& piece : pieces) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(::write(fds_[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
      }
      ::close(fds_[1]);
    });
  }
  ~PipeFeed() {
    writer_.join();
    ::close(fds_[0]);
  }
  PipeFeed(const PipeFeed&) = delete;
  PipeFeed& operator=(const PipeFeed&) = delete;
  int readEnd() const { return fds_[0]; }

 private:
  int fds_[2] = {-1, -1};
  std::thread writer_;
};

// Input that arrives in pieces, through a blocking or a non-blocking pipe,
// arrives whole; a non-blocking pipe that runs dry inside a number is waited
// for, and the number is read whole. Its end is no error.
TEST(InputBuffer, ReadsEverythingThatArrivesThenEnds) {
  for (const bool nonBlocking : {false, true}) {
    PipeFeed feed({"1 2 3 4", "2.5 0.", "1 n\n", std::string(10000, ' ') + "x"}, nonBlocking);
    InputBuffer buffer(feed.readEnd());
    std::istream in(&buffer);
    double values[5] = {};
    for (double& value : values) {
      EXPECT_EQ(readNumber(in, value).result, ReadResult::Read) << nonBlocking;
    }
    EXPECT_EQ(values[3], 42.5) << nonBlocking;
    EXPECT_EQ(values[4], 0.1) << nonBlocking;
    char answer = 0;
    EXPECT_EQ(readAnswer(in, answer).result, ReadResult::Read);
    EXPECT_EQ(answer, 'n');
    EXPECT_EQ(readAll(buffer), "\n" + std::string(10000, ' ') + "x") << nonBlocking;
    EXPECT_EQ(buffer.error(), 0) << nonBlocking;
  }
}

TEST(InputBuffer, AFailedReadEndsTheInputAndKeepsItsError) {
  struct Case {
    const char* what;
    int fd;
    int error;
  };
  const int directory = ::open(".", O_RDONLY);
  ASSERT_GE(directory, 0);
  const Case cases[] = {
      {"closed descriptor", 1000, EBADF},
      {"a directory", directory, EISDIR},
  };
  for (const Case& c : cases) {
    InputBuffer buffer(c.fd);
    EXPECT_EQ(readAll(buffer), "") << c.what;
    EXPECT_EQ(buffer.error(), c.error) << c.what;
    EXPECT_EQ(buffer.sgetc(), std::char_traits<char>::eof()) << c.what;
  }
  ::close(directory);
}

}  // namespace
}  // namespace card24
