// The dialogue's one writer to standard output. The prompts, the count, the
// question, the separator and the solution lines are appended to the buffer
// under std::cout, and each flush point hands what waits there to the
// system: one write each (more only where the system takes part of it at a
// time), so the dialogue makes exactly one write per flush.
//
// It works on the buffer itself, not through the stream's formatting and
// flush. std::cout stays bound to the same buffer, so that anything written
// through it comes out in its place among the rest. The first failure (the
// buffer takes less than it is given, fails a flush, or throws) is kept as
// failed: from then on the writer writes nothing and gives false, and the
// reason is the one that the buffer kept (KeptError in dialogue/input.h).
#ifndef CARD24_DIALOGUE_CONSOLE_WRITER_H_
#define CARD24_DIALOGUE_CONSOLE_WRITER_H_

#include "solver/search.h"

#include <cstddef>
#include <streambuf>

namespace card24 {

struct ConsoleWriter {
  std::streambuf* buffer;
  bool failed;
};

// Appends text to the buffer; whether it and everything before it was
// taken.
bool append(ConsoleWriter& writer, const char* text, std::size_t length);

// Appends count in decimal.
bool appendCount(ConsoleWriter& writer, int count);

// A flush point: whether what waits in the buffer reached the system.
bool flush(ConsoleWriter& writer);

// The LineOutput for the search: each line is appended and flushed.
LineOutput solutionLines(ConsoleWriter& writer);

}  // namespace card24

#endif  // CARD24_DIALOGUE_CONSOLE_WRITER_H_
