/*
 * Characters gather in buffer_ until overflow() or sync() has writePending() hand them to
 * writeSome(), which leaves the buffer empty whether it succeeds or fails.
 */
#include "dialogue/output_buffer.h"

#include "platform/system_io.h"

namespace card24 {

OutputBuffer::OutputBuffer(int fd) : fd_(fd) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

int OutputBuffer::keptError(const std::streambuf& buffer) {
  const auto* output = dynamic_cast<const OutputBuffer*>(&buffer);
  return output != nullptr ? output->error_ : 0;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  if (!writePending()) {
    return traits_type::eof();
  }
  // The write above emptied the buffer, so c has room; given eof there is nothing to store, and
  // not_eof() keeps that success from reading as failure.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
  return writePending() ? 0 : -1;
}

bool OutputBuffer::writePending() {
  if (error_ != 0) {
    return false;
  }
  const char* next = pbase();
  const char* const end = pptr();
  while (next < end) {
    const Transfer written = writeSome(fd_, next, static_cast<std::size_t>(end - next));
    if (written.error != 0) {
      // Nothing pending is kept: once the stream is bad it writes no more.
      error_ = written.error;
      setp(buffer_, buffer_ + sizeof buffer_);
      return false;
    }
    // With 100 bytes pending and 60 taken, the next call gets the last 40.
    next += written.bytes;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return true;
}

}  // namespace card24
