/*
 * Swaps the buffers of the three standard streams and keeps the old pointers for the destructor to
 * put back; the given buffers are not owned and must outlive the object.
 */
#include "support/redirected_streams.h"

#include <iostream>

namespace card24 {
namespace {

std::streambuf* swapBuffer(std::ios& stream, std::streambuf* buffer) {
  std::streambuf* const saved = stream.rdbuf();
  if (buffer != nullptr) {
    stream.rdbuf(buffer);  // also clears the state
  }
  // Needed for a null buffer, where no rdbuf() call has cleared the state.
  stream.clear();
  return saved;
}

}  // namespace

RedirectedStreams::RedirectedStreams(std::streambuf* in, std::streambuf* out, std::streambuf* err)
    : savedIn_(swapBuffer(std::cin, in)),
      savedOut_(swapBuffer(std::cout, out)),
      savedErr_(swapBuffer(std::cerr, err)) {}

RedirectedStreams::~RedirectedStreams() {
  std::cin.rdbuf(savedIn_);
  std::cout.rdbuf(savedOut_);
  std::cerr.rdbuf(savedErr_);
  std::cin.clear();
  std::cout.clear();
  std::cerr.clear();
}

}  // namespace card24
