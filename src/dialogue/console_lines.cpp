#include "dialogue/console_lines.h"

#include <iostream>

namespace card24 {
namespace {

// The line goes to the stream's buffer directly: what the stream's write()
// and flush() would do besides, each with a sentry of its own, is the check
// of its state, which comes first here too, and of a tied stream, which
// std::cout has none of. A buffer that takes less than the whole line, fails
// to pass it on or throws sets badbit, as write() and flush() do.
bool writeLine(void*, const char* line, std::size_t length) {
  if (!std::cout) {
    return false;
  }
  const auto size = static_cast<std::streamsize>(length);
  std::streambuf* const buffer = std::cout.rdbuf();
  bool written = false;
  try {
    written = buffer->sputn(line, size) == size && buffer->pubsync() != -1;
  } catch (...) {
    written = false;
  }
  if (!written) {
    // The program's streams throw on no state, so this cannot throw.
    std::cout.setstate(std::ios_base::badbit);
  }
  return written;
}

}  // namespace

LineOutput consoleLines() {
  return {writeLine, nullptr};
}

}  // namespace card24
