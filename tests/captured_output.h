// Test helper: while one of these lives, standard output goes to a string.
#ifndef CARD24_TESTS_CAPTURED_OUTPUT_H_
#define CARD24_TESTS_CAPTURED_OUTPUT_H_

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace card24 {

// The stream's own buffer is put back on destruction, so objects that overlap must end in reverse
// order of their creation.
class CapturedOutput {
 public:
  CapturedOutput() : saved_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~CapturedOutput() {
    std::cout.rdbuf(saved_);
    std::cout.clear();
  }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  std::string text() const { return buffer_.str(); }

  // Lines come without their '\n'; an empty line is kept, and text after the last '\n' counts as a
  // line.
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(buffer_.str());
    for (std::string line; std::getline(in, line);) {
      result.push_back(line);
    }
    return result;
  }

 private:
  // Must stay declared before saved_, whose initializer already uses this buffer.
  std::ostringstream buffer_;
  std::streambuf* saved_;
};

}  // namespace card24

#endif  // CARD24_TESTS_CAPTURED_OUTPUT_H_
