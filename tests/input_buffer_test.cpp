#include "dialogue/input_buffer.h"

#include "dialogue/input.h"

#include "platform/system_calls.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <istream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace card24 {
namespace {

std::string readAll(InputBuffer& buffer) {
  return std::string(std::istreambuf_iterator<char>(&buffer), {});
}

// A pipe that the test fills a piece at a time, on demand: each time the
// buffer waits for the non-blocking read end to be ready, or is about to read
// the blocking one while it is empty, the next piece is written, and after
// the last one the write end is closed. One thread, so every read between
// two pieces finds the pipe empty, however slow the machine.
class PipeFedOnDemand {
 public:
  PipeFedOnDemand(std::vector<std::string> pieces, bool nonBlocking)
      : pieces_(std::move(pieces)), real_(realSystemCalls()) {
    EXPECT_EQ(::pipe(fds_), 0);
    if (nonBlocking) {
      EXPECT_EQ(::fcntl(fds_[0], F_SETFL, O_NONBLOCK), 0);
    }
    active = this;
    replaced_ = replaceSystemCalls({read, real_.write, wait});
  }
  ~PipeFedOnDemand() {
    replaceSystemCalls(replaced_);
    active = nullptr;
    ::close(fds_[0]);
    if (fds_[1] >= 0) {
      ::close(fds_[1]);
    }
  }
  PipeFedOnDemand(const PipeFedOnDemand&) = delete;
  PipeFedOnDemand& operator=(const PipeFedOnDemand&) = delete;
  int readEnd() const { return fds_[0]; }
  int waits() const { return waits_; }

 private:
  void feedNext() {
    if (next_ < pieces_.size()) {
      const std::string& piece = pieces_[next_++];
      EXPECT_EQ(::write(fds_[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
    } else if (fds_[1] >= 0) {
      ::close(fds_[1]);
      fds_[1] = -1;
    }
  }
  static CallResult read(int fd, char* buffer, std::size_t size) {
    int waiting = 0;
    const bool blocking = (::fcntl(fd, F_GETFL) & O_NONBLOCK) == 0;
    if (blocking && ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0) {
      active->feedNext();
    }
    return active->real_.read(fd, buffer, size);
  }
  static int wait(int fd, bool forWriting) {
    ++active->waits_;
    active->feedNext();
    return active->real_.wait(fd, forWriting);
  }

  static PipeFedOnDemand* active;
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  int fds_[2] = {-1, -1};
  int waits_ = 0;
  SystemCalls real_;
  SystemCalls replaced_{};
};

PipeFedOnDemand* PipeFedOnDemand::active = nullptr;

// Input that arrives in pieces, through a blocking or a non-blocking pipe,
// arrives whole; a non-blocking pipe that runs dry inside a number is waited
// for, and the number is read whole. Its end is no error.
TEST(InputBuffer, ReadsEverythingThatArrivesThenEnds) {
  for (const bool nonBlocking : {false, true}) {
    PipeFedOnDemand feed({"1 2 3 4", "2.5 0.", "1 n\n", std::string(10000, ' ') + "x"},
                         nonBlocking);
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
    // The non-blocking pipe was found empty before each piece and the end.
    EXPECT_EQ(feed.waits(), nonBlocking ? 5 : 0);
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
