// While one of these lives, standard output goes to a string.
#ifndef CARD24_TESTS_SUPPORT_CAPTURED_OUTPUT_H_
#define CARD24_TESTS_SUPPORT_CAPTURED_OUTPUT_H_

#include "support/redirected_streams.h"

#include <sstream>
#include <string>
#include <vector>

namespace card24 {

// Puts a string buffer in place of std::cout's own and leaves std::cin and std::cerr alone; text()
// and lines() copy what has gathered so far and consume nothing.
class CapturedOutput {
 public:
  CapturedOutput() : redirect_(nullptr, &buffer_, nullptr) {}

  std::string text() const { return buffer_.str(); }

  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(buffer_.str());
    for (std::string line; std::getline(in, line);) {
      result.push_back(line);
    }
    return result;
  }

 private:
  // Declared before redirect_, so it is built first and outlives the redirection.
  std::stringbuf buffer_;
  RedirectedStreams redirect_;
};

}  // namespace card24

#endif  // CARD24_TESTS_SUPPORT_CAPTURED_OUTPUT_H_
