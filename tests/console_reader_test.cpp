#include "dialogue/console_reader.h"

#include "platform/system_calls.h"
#include "platform/system_io.h"
#include "support/memory_system.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace card24_test {
namespace {

using namespace card24;

// A pipe that the test fills a piece at a time, on demand: each time the
// reader waits for the non-blocking read end to be ready, or is about to read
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
  static Transfer read(int fd, char* buffer, std::size_t size) {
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
TEST(ConsoleReader, ReadsEverythingThatArrivesThenEnds) {
  for (const bool nonBlocking : {false, true}) {
    PipeFedOnDemand feed({"1 2 3 4", "2.5 0.", "1 n\n", std::string(10000, ' ') + "x"},
                         nonBlocking);
    ConsoleReader reader{feed.readEnd()};
    double values[5] = {};
    for (double& value : values) {
      EXPECT_EQ(readConsoleNumber(reader, value).result, ReadResult::Read) << nonBlocking;
    }
    EXPECT_EQ(values[3], 42.5) << nonBlocking;
    EXPECT_EQ(values[4], 0.1) << nonBlocking;
    char answer = 0;
    for (const char expected : {'n', 'x'}) {
      EXPECT_EQ(readAnswer(reader, answer).result, ReadResult::Read) << nonBlocking;
      EXPECT_EQ(answer, expected) << nonBlocking;
    }
    const ConsoleRead end = readAnswer(reader, answer);
    EXPECT_EQ(end.result, ReadResult::Ended) << nonBlocking;
    EXPECT_EQ(end.error, 0) << nonBlocking;
    // The non-blocking pipe was found empty before each piece and the end.
    EXPECT_EQ(feed.waits(), nonBlocking ? 5 : 0);
  }
}

TEST(ConsoleReader, AFailedReadEndsTheInputWithItsError) {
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
    ConsoleReader reader{c.fd};
    double value = 0.0;
    for (int i = 0; i < 2; ++i) {
      const ConsoleRead read = readConsoleNumber(reader, value);
      EXPECT_EQ(read.result, ReadResult::Ended) << c.what;
      EXPECT_EQ(read.error, c.error) << c.what;
    }
  }
  ::close(directory);
}

TEST(ConsoleReader, AnswerIsOneCharacterLowered) {
  MemorySystem system("  \n Yes\xC9Z@");
  ConsoleReader reader{StandardInput};
  char answer = 0;
  for (const char want : {'y', 'e', 's', '\xC9', 'z', '@'}) {
    ASSERT_EQ(readAnswer(reader, answer).result, ReadResult::Read);
    EXPECT_EQ(answer, want);
  }
  EXPECT_EQ(readAnswer(reader, answer).result, ReadResult::Ended);
}

// Input that fails, wherever in the item: the read gives Ended with the
// error, and so does every read after it, without reading again. A number
// whose last character came just before the failure may have been cut short
// and is not taken; at a plain end it is read, or reported as bad with
// atEnd, since nothing follows it. Text that is not a number was known to
// be none before the failure, in the line it discarded.
TEST(ConsoleReader, InputThatFailsInsideAnItem) {
  const ReadResult Read = ReadResult::Read;
  const ReadResult NotNumber = ReadResult::NotNumber;
  const ReadResult TooLarge = ReadResult::TooLarge;
  const ReadResult Ended = ReadResult::Ended;
  struct Case {
    const char* text;
    int error;
    ReadResult number;
    bool atEnd;  // of the number read
    ReadResult answer;
  };
  const Case cases[] = {
      {"", EIO, Ended, false, Ended},       // at the start
      {"  \n", EIO, Ended, false, Ended},   // in the white space
      {"-", EIO, Ended, false, Read},       // after the sign
      {"12.5e", EIO, Ended, false, Read},   // cut short
      {"1e400", EIO, Ended, false, Read},   // perhaps cut short, or too large
      {"12.5", EIO, Ended, false, Read},    // perhaps cut short
      {"12.5 ", EIO, Read, false, Read},    // whole
      {"x", EIO, NotNumber, false, Read},   // in the discarded line
      {"12.5", 0, Read, false, Read},       // at the end: whole
      {"12.5e", 0, NotNumber, true, Read},  // at the end: cut short
      {"1e400", 0, TooLarge, true, Read},   // at the end: too large
      {"x", 0, NotNumber, false, Read},     // at the end, but not inside the number
  };
  for (const Case& c : cases) {
    for (const bool answering : {false, true}) {
      MemorySystem system(c.text, c.error);
      system.piece = 1;
      ConsoleReader reader{StandardInput};
      double value = 0.0;
      char answer = 0;
      const ConsoleRead first =
          answering ? readAnswer(reader, answer) : readConsoleNumber(reader, value);
      EXPECT_EQ(first.result, answering ? c.answer : c.number) << c.text << answering;
      EXPECT_EQ(first.error, first.result == Ended ? c.error : 0) << c.text << answering;
      EXPECT_EQ(first.atEnd, !answering && c.atEnd) << c.text << answering;
      // Whatever came first, the input ends with its error, and stays so.
      ConsoleRead next = first;
      for (int reads = 0; next.result != Ended && reads < 3; ++reads) {
        next = readConsoleNumber(reader, value);
      }
      const ConsoleRead again = readConsoleNumber(reader, value);
      EXPECT_EQ(again.result, Ended) << c.text << answering;
      EXPECT_EQ(next.error, c.error) << c.text << answering;
      EXPECT_EQ(again.error, c.error) << c.text << answering;
      EXPECT_EQ(system.readsAfterTheEnd(), 0) << c.text << answering;
    }
  }
}

}  // namespace
}  // namespace card24_test
