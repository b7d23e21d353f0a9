// The buffer under std::cin: it reads from one file descriptor through the
// system layer, a buffer at a time.
//
// The end of the input and a failed read both end what the stream gives
// (underflow() returns eof); error() tells them apart: 0 at the end of the
// input, else the error of the failed read. After a failure it reads no
// more. At an end it reads again when asked, as a terminal gives more after
// Ctrl-D. A descriptor that would block is waited for, and an interrupted read
// is tried again (see platform/system_io.h). It never throws.
#ifndef CARD24_DIALOGUE_INPUT_BUFFER_H_
#define CARD24_DIALOGUE_INPUT_BUFFER_H_

#include <streambuf>

namespace card24 {

class InputBuffer : public std::streambuf {
 public:
  explicit InputBuffer(int fd);
  InputBuffer(const InputBuffer&) = delete;
  InputBuffer& operator=(const InputBuffer&) = delete;

  // 0 unless a read has failed, then the error of that failure.
  int error() const { return error_; }
  // The error() of buffer if it is an InputBuffer, else 0: the question
  // that the reader asks of the buffer under its stream (see
  // dialogue/input.h).
  static int keptError(const std::streambuf& buffer);

 protected:
  int_type underflow() override;

 private:
  int fd_;
  int error_ = 0;
  char buffer_[4096];
};

}  // namespace card24

#endif  // CARD24_DIALOGUE_INPUT_BUFFER_H_
