// The dialogue's writer, one for standard output and one for standard
// error: it appends the text it is given to a buffer of its own and, at each
// flush point, hands all that waits to the system (platform/system_io.h) in
// one write, more only where the system takes part of it at a time. So the
// dialogue makes exactly one write per flush point: each prompt, each line
// end, each message.
//
// The first failed write is kept as error, with what it had to write
// dropped: from then on the writer writes nothing and each call gives false.
// A descriptor that would block is waited for, and an interrupted write is
// made again.
#ifndef CARD24_DIALOGUE_CONSOLE_WRITER_H_
#define CARD24_DIALOGUE_CONSOLE_WRITER_H_

#include "solver/search.h"

#include <cstddef>

namespace card24 {

// Made as ConsoleWriter{fd}.
struct ConsoleWriter {
  int fd;
  int error = 0;            // 0 until a write fails
  std::size_t pending = 0;  // the bytes waiting in buffer
  // Far more than a line or a prompt; a caller that flushes seldom fills
  // it, and then it is written when full.
  char buffer[4096] = {};
};

// Appends text; whether it and everything before it was taken.
bool append(ConsoleWriter& writer, const char* text, std::size_t length);

// A flush point: whether everything appended reached the system.
bool flush(ConsoleWriter& writer);

// The LineOutput for the search: each line is appended and flushed.
LineOutput solutionLines(ConsoleWriter& writer);

}  // namespace card24

#endif  // CARD24_DIALOGUE_CONSOLE_WRITER_H_
