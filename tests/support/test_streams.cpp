/*
 * Input buffers here point the get area straight at strings they own, so underflow runs once such
 * a string is used up and then picks the next one or ends. The output buffers set no put area, so
 * characters and blocks go to overflow or xsputn as they are written. A kept error stays 0 until
 * the failure itself happens.
 */
#include "support/test_streams.h"

#include <algorithm>
#include <cerrno>
#include <ios>
#include <utility>

namespace card24 {

RepeatingInput::RepeatingInput(std::string prefix, std::string unit, long long count,
                               std::string suffix)
    : prefix_(std::move(prefix)),
      unit_(std::move(unit)),
      suffix_(std::move(suffix)),
      count_(count) {
  // Short units are served many at a time, long ones one by one.
  while (unit_.size() < 4096 && count_ % 2 == 0 && count_ > 1) {
    // The total length stays the same: "ab" 12 times becomes 8 bytes 3 times, where the odd count
    // stops the doubling. A count of 0 is even too, so count_ > 1 has to keep it out.
    unit_ += unit_;
    count_ /= 2;
  }
}

RepeatingInput::int_type RepeatingInput::underflow() {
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
    // An empty string has no character to return, so the loop moves on to the next stage or copy.
    if (!next->empty()) {
      setg(&(*next)[0], &(*next)[0], &(*next)[0] + next->size());
      return traits_type::to_int_type((*next)[0]);
    }
  }
}

FailingInput::FailingInput(std::string text, Failure failure, int error)
    : text_(std::move(text)), failure_(failure), failureError_(error) {}

int FailingInput::keptError(const std::streambuf& buffer) {
  const auto* input = dynamic_cast<const FailingInput*>(&buffer);
  return input != nullptr ? input->error_ : 0;
}

FailingInput::int_type FailingInput::underflow() {
  if (!handedOut_ && !text_.empty()) {
    handedOut_ = true;
    setg(&text_[0], &text_[0], &text_[0] + text_.size());
    return traits_type::to_int_type(text_[0]);
  }
  if (failure_ == Failure::Throw) {
    throw std::ios_base::failure("the stand-in input fails");
  }
  // Set only now, so error() is still 0 while the text is being read.
  error_ = failureError_;
  return traits_type::eof();
}

DiscardingOutput::int_type DiscardingOutput::overflow(int_type c) {
  return traits_type::not_eof(c);
}

std::streamsize DiscardingOutput::xsputn(const char*, std::streamsize count) {
  return count;
}

int LimitedOutput::keptError(const std::streambuf& buffer) {
  const auto* output = dynamic_cast<const LimitedOutput*>(&buffer);
  return output != nullptr ? output->error_ : 0;
}

LimitedOutput::int_type LimitedOutput::overflow(int_type c) {
  // An eof carries no character, so it succeeds even when the limit is reached.
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  const char one = traits_type::to_char_type(c);
  return xsputn(&one, 1) == 1 ? c : traits_type::eof();
}

std::streamsize LimitedOutput::xsputn(const char* s, std::streamsize count) {
  // This cannot wrap, since no append goes past limit_. With a limit of 10 and 8 held, a write of
  // 5 takes 2 and sets ENOSPC; a write of exactly 2 sets no error.
  const std::size_t room = limit_ - text_.size();
  const std::size_t taken = std::min(room, static_cast<std::size_t>(count));
  text_.append(s, taken);
  if (taken < static_cast<std::size_t>(count)) {
    error_ = ENOSPC;
  }
  return static_cast<std::streamsize>(taken);
}

}  // namespace card24
