// Test helpers: stream buffers that stand in for standard input and output.
#ifndef CARD24_TESTS_TEST_STREAMS_H_
#define CARD24_TESTS_TEST_STREAMS_H_

#include <algorithm>
#include <fstream>
#include <streambuf>
#include <string>

namespace card24 {

// Hands out its prefix, count copies of unit and its suffix, without ever
// holding more than one copy.
class RepeatingInput : public std::streambuf {
 public:
  RepeatingInput(std::string prefix, std::string unit, long long count, std::string suffix)
      : prefix_(std::move(prefix)),
        unit_(std::move(unit)),
        suffix_(std::move(suffix)),
        count_(count) {
    // Short units are served many at a time, long ones one by one.
    while (unit_.size() < 4096 && count_ % 2 == 0 && count_ > 1) {
      unit_ += unit_;
      count_ /= 2;
    }
  }

 protected:
  int_type underflow() override {
    for (;;) {
      std::string* next = nullptr;
      if (stage_ == 0) {
        next = &prefix_;
        stage_ = 1;
      } else if (stage_ == 1 && count_ > 0) {
        next = &unit_;
        --count_;
      } else if (stage_ == 1) {
        next = &suffix_;
        stage_ = 2;
      } else {
        return traits_type::eof();
      }
      if (!next->empty()) {
        setg(&(*next)[0], &(*next)[0], &(*next)[0] + next->size());
        return traits_type::to_int_type((*next)[0]);
      }
    }
  }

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
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Keeps the first limit characters written to it and fails every write after
// them, as a full device does.
class LimitedOutput : public std::streambuf {
 public:
  explicit LimitedOutput(size_t limit) : limit_(limit) {}
  const std::string& text() const { return text_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char one = traits_type::to_char_type(c);
    return xsputn(&one, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize count) override {
    const size_t room = limit_ - text_.size();
    const size_t taken = std::min(room, static_cast<size_t>(count));
    text_.append(s, taken);
    return static_cast<std::streamsize>(taken);
  }

 private:
  size_t limit_;
  std::string text_;
};

// The peak resident size of this process so far in kB, or -1 where the system
// does not tell.
inline long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

}  // namespace card24

#endif  // CARD24_TESTS_TEST_STREAMS_H_
