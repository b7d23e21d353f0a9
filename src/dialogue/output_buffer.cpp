#include "dialogue/output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace card24 {

OutputBuffer::OutputBuffer(int fd) : fd_(fd) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  if (!writePending()) {
    return traits_type::eof();
  }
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
  const char* next = pbase();
  const char* const end = pptr();
  while (next < end) {
    const ssize_t written = ::write(fd_, next, static_cast<size_t>(end - next));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      // Nothing pending is kept: once the stream is bad it writes no more.
      setp(buffer_, buffer_ + sizeof buffer_);
      if (written == 0) {
        errno = EIO;
      }
      return false;
    }
    next += written;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return true;
}

}  // namespace card24
