#include "dialogue/console_writer.h"

#include "support/redirected_streams.h"
#include "support/test_streams.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace card24 {
namespace {

// Takes what fits, as LimitedOutput does, and fails every flush, as a device
// that refuses the write does.
class RefusingOutput : public LimitedOutput {
 public:
  using LimitedOutput::LimitedOutput;

 protected:
  int sync() override { return -1; }
};

// Takes what fits, then throws, as some stream buffers do where they fail.
class ThrowingOutput : public LimitedOutput {
 public:
  using LimitedOutput::LimitedOutput;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize count) override {
    const std::streamsize taken = LimitedOutput::xsputn(s, count);
    if (taken < count) {
      throw std::ios_base::failure("the stand-in output is full");
    }
    return taken;
  }
};

// Keeps what it is given and, at each flush, what was given since the last
// one: the writes that the program's own buffer would make.
class FlushRecorder : public std::streambuf {
 public:
  std::vector<std::string> flushes;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      pending_ += traits_type::to_char_type(c);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize count) override {
    pending_.append(s, static_cast<std::size_t>(count));
    return count;
  }
  int sync() override {
    if (!pending_.empty()) {
      flushes.push_back(pending_);
      pending_.clear();
    }
    return 0;
  }

 private:
  std::string pending_;
};

// Where the buffer takes less than the whole line, fails the flush or
// throws, the line is refused, and so is everything after it.
TEST(ConsoleWriter, ALineNotWrittenWholeFailsTheWriter) {
  const std::string line = "((1 + 2) + 3) * 4 = 24\n";
  LimitedOutput roomy(1000);
  LimitedOutput full(line.size() + 5);
  RefusingOutput refusing(1000);
  ThrowingOutput throwing(line.size() + 5);
  struct Case {
    LimitedOutput* buffer;
    std::vector<bool> written;
    std::string kept;
  };
  const Case cases[] = {
      {&roomy, {true, true, true}, line + line + line + "7"},
      {&full, {true, false, false}, line + "((1 +"},
      {&refusing, {false, false, false}, line},
      {&throwing, {true, false, false}, line + "((1 +"},
  };
  for (const Case& c : cases) {
    ConsoleWriter writer{c.buffer, false};
    const LineOutput output = solutionLines(writer);
    std::vector<bool> written;
    for (int i = 0; i < 3; ++i) {
      written.push_back(output.write(output.context, line.data(), line.size()));
    }
    EXPECT_EQ(appendCount(writer, 7), c.written.back()) << c.kept;
    EXPECT_EQ(written, c.written) << c.kept;
    EXPECT_EQ(writer.failed, !c.written.back()) << c.kept;
    EXPECT_EQ(c.buffer->text(), c.kept);
  }
}

// Text is held until a flush point, and each flush point hands on
// everything since the one before, what went through std::cout included,
// in the order it was written.
TEST(ConsoleWriter, EachFlushPointHandsOnWhatWaitsInOrder) {
  FlushRecorder recorder;
  const RedirectedStreams redirect(nullptr, &recorder, nullptr);
  ConsoleWriter writer{std::cout.rdbuf(), false};
  const LineOutput lines = solutionLines(writer);
  append(writer, "\nEnter a margin of error: ", 26);
  EXPECT_TRUE(recorder.flushes.empty());
  EXPECT_TRUE(flush(writer));
  EXPECT_TRUE(lines.write(lines.context, "6 / (1 - (3 / 4)) = 24\n", 23));
  appendCount(writer, -2147483647 - 1);
  std::cout << " and " << 24;
  append(writer, " solutions were found.\n", 23);
  EXPECT_TRUE(flush(writer));
  EXPECT_TRUE(flush(writer));
  const std::vector<std::string> expected = {
      "\nEnter a margin of error: ", "6 / (1 - (3 / 4)) = 24\n",
      "-2147483648 and 24 solutions were found.\n"};
  EXPECT_EQ(recorder.flushes, expected);
  EXPECT_FALSE(writer.failed);
}

}  // namespace
}  // namespace card24
