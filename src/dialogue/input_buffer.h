// The buffer under std::cin: it reads from one file descriptor through the
// system layer, a buffer at a time.
//
// The end of the input and a failed read both end what the stream gives
// (underflow() returns eof); error() tells them apart: 0 at the end of the
// input, else the error of the failed read. After a failure it reads no
// more. A descriptor that would block is waited for, and an interrupted read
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
  const int& error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int fd_;
  int error_ = 0;
  char buffer_[4096];
};

}  // namespace card24

#endif  // CARD24_DIALOGUE_INPUT_BUFFER_H_
