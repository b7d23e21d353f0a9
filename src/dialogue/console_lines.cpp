#include "dialogue/console_lines.h"

#include <iostream>

namespace card24 {
namespace {

// The stream's own write and flush keep every failure of the buffer below
// as the stream's state, a buffer that throws included: the program's
// streams are set to throw on no state.
bool writeLine(void*, const char* line, std::size_t length) {
  return std::cout && std::cout.write(line, static_cast<std::streamsize>(length)).flush();
}

}  // namespace

LineOutput consoleLines() {
  return {writeLine, nullptr};
}

}  // namespace card24
