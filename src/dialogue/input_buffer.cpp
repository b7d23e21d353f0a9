#include "dialogue/input_buffer.h"

#include "platform/system_io.h"

namespace card24 {

InputBuffer::InputBuffer(int fd) : fd_(fd) {
  setg(buffer_, buffer_, buffer_);
}

int InputBuffer::keptError(const std::streambuf& buffer) {
  const auto* input = dynamic_cast<const InputBuffer*>(&buffer);
  return input != nullptr ? input->error_ : 0;
}

InputBuffer::int_type InputBuffer::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  if (error_ != 0) {
    return traits_type::eof();
  }
  // A terminal gives one line a read, a pipe what has arrived; either way
  // the read returns as soon as there is something, so a prompt's answer is
  // handled as soon as it is typed.
  const Transfer read = readSome(fd_, buffer_, sizeof buffer_);
  if (read.bytes == 0) {
    error_ = read.error;
    return traits_type::eof();
  }
  setg(buffer_, buffer_, buffer_ + read.bytes);
  return traits_type::to_int_type(*gptr());
}

}  // namespace card24
