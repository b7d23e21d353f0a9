#include "dialogue/console_lines.h"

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

// Where the buffer takes less than the whole line, fails the flush or
// throws, the line is refused and the stream goes bad, so that nothing more
// is written and the dialogue sees the failure.
TEST(ConsoleLines, ALineNotWrittenWholeLeavesTheStreamBad) {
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
      {&roomy, {true, true, true}, line + line + line},
      {&full, {true, false, false}, line + "((1 +"},
      {&refusing, {false, false, false}, line},
      {&throwing, {true, false, false}, line + "((1 +"},
  };
  const LineOutput output = consoleLines();
  for (const Case& c : cases) {
    const RedirectedStreams redirect(nullptr, c.buffer, nullptr);
    std::vector<bool> written;
    for (int i = 0; i < 3; ++i) {
      written.push_back(output.write(output.context, line.data(), line.size()));
    }
    EXPECT_EQ(written, c.written) << c.kept;
    EXPECT_EQ(std::cout.bad(), !c.written.back()) << c.kept;
    EXPECT_EQ(c.buffer->text(), c.kept);
  }
}

}  // namespace
}  // namespace card24
