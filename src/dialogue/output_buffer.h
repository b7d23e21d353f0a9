// The buffer under std::cout: it collects what the program writes and, at
// each flush, hands all of it to the system in one write (more only where
// the system takes part of it at a time).
//
// Every line end and every prompt is flushed, so one write a line is the
// least the program can do; the file stream that std::cout has otherwise
// costs a few hundred instructions more for each. A write that fails keeps
// its error, which error() gives, and fails the flush, so the stream goes
// bad and stays bad: what follows is not written. A descriptor that would
// block is waited for, and an interrupted write is tried again (see
// platform/system_io.h).
#ifndef CARD24_DIALOGUE_OUTPUT_BUFFER_H_
#define CARD24_DIALOGUE_OUTPUT_BUFFER_H_

#include <streambuf>

namespace card24 {

class OutputBuffer : public std::streambuf {
 public:
  explicit OutputBuffer(int fd);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // 0 until a write fails, then the error of that failure.
  int error() const { return error_; }
  // The error() of buffer if it is an OutputBuffer, else 0.
  static int keptError(const std::streambuf& buffer);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes what is pending; false, with error_ set, if the system refused
  // it.
  bool writePending();

  int fd_;
  int error_ = 0;
  // Far more than a line or a prompt; only a caller that does not flush
  // fills it.
  char buffer_[4096];
};

}  // namespace card24

#endif  // CARD24_DIALOGUE_OUTPUT_BUFFER_H_
