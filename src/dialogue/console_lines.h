// Solution lines for the console: the LineOutput that the dialogue hands the
// search.
//
// Each line goes into std::cout's buffer in one piece and the buffer is
// flushed, so that the line reaches the system in one write. A line that
// the buffer does not take and pass on whole, or that makes it throw,
// leaves the stream bad, as a failed write through the stream does, and is
// refused; once the stream is bad, every further line is refused unwritten,
// and the dialogue finds the failure in the stream's state.
#ifndef CARD24_DIALOGUE_CONSOLE_LINES_H_
#define CARD24_DIALOGUE_CONSOLE_LINES_H_

#include "solver/search.h"

namespace card24 {

LineOutput consoleLines();

}  // namespace card24

#endif  // CARD24_DIALOGUE_CONSOLE_LINES_H_
