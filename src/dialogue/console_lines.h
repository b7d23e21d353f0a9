// Solution lines for the console: the LineOutput that the dialogue hands the
// search.
//
// Each line goes to std::cout in one piece and is flushed, so that it
// reaches the system in one write. A line that the stream does not take
// whole leaves the stream bad, as any failed write does, and is refused;
// once the stream is bad, every further line is refused unwritten, and the
// dialogue finds the failure in the stream's state.
#ifndef CARD24_DIALOGUE_CONSOLE_LINES_H_
#define CARD24_DIALOGUE_CONSOLE_LINES_H_

#include "solver/search.h"

namespace card24 {

LineOutput consoleLines();

}  // namespace card24

#endif  // CARD24_DIALOGUE_CONSOLE_LINES_H_
