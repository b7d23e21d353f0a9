// Stream buffers that stand in for standard input and output in the tests,
// the fuzzers and the benchmarks.
#ifndef CARD24_TESTS_SUPPORT_TEST_STREAMS_H_
#define CARD24_TESTS_SUPPORT_TEST_STREAMS_H_

#include <cstddef>
#include <streambuf>
#include <string>

namespace card24 {

// Hands out its prefix, count copies of unit and its suffix, without ever
// holding more than a few kilobytes of copies.
class RepeatingInput : public std::streambuf {
 public:
  RepeatingInput(std::string prefix, std::string unit, long long count, std::string suffix);

 protected:
  int_type underflow() override;

 private:
  std::string prefix_;
  std::string unit_;
  std::string suffix_;
  long long count_;
  int stage_ = 0;
};

// Takes everything and keeps none of it.
class DiscardingOutput : public std::streambuf {
 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize count) override;
};

// Hands out its text and then fails, as a descriptor that breaks does. With
// KeepError it gives eof and keeps error, as the program's own input buffer
// does (an error of 0 makes that a plain end of the input); with Throw it
// throws, as some stream buffers do, and keeps nothing.
class FailingInput : public std::streambuf {
 public:
  enum class Failure { KeepError, Throw };
  FailingInput(std::string text, Failure failure, int error);
  int error() const { return error_; }
  // The error() of buffer if it is a FailingInput, else 0.
  static int keptError(const std::streambuf& buffer);

 protected:
  int_type underflow() override;

 private:
  std::string text_;
  Failure failure_;
  int failureError_;
  int error_ = 0;
  bool handedOut_ = false;
};

// Keeps the first limit characters written to it and fails every write after
// them, as a full device does, keeping ENOSPC as its error.
class LimitedOutput : public std::streambuf {
 public:
  explicit LimitedOutput(std::size_t limit) : limit_(limit) {}
  const std::string& text() const { return text_; }
  int error() const { return error_; }
  // The error() of buffer if it is a LimitedOutput, else 0.
  static int keptError(const std::streambuf& buffer);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize count) override;

 private:
  std::size_t limit_;
  std::string text_;
  int error_ = 0;
};

}  // namespace card24

#endif  // CARD24_TESTS_SUPPORT_TEST_STREAMS_H_
