// The console dialogue: the title once, then card after card the prompt for
// the four numbers, the margin prompt, the solution lines, the count, and the
// question whether to solve another card.
//
// It reads std::cin and writes std::cout; every line end is flushed, and so is
// every prompt before the dialogue waits for input. Diagnostics go to
// std::cerr as "card24: ...".
// - Text that is not a number, or a number too large for a double, is reported,
//   the rest of its line is discarded and the same prompt is written again:
//   all four numbers are read anew after a bad card, the margin after a bad
//   margin.
// - Returns the exit status: 0 after the answer n; 1 when standard input ends
//   or cannot be read before it (after writing one line end to standard
//   output), or when standard output cannot be written, which stops the
//   dialogue before it waits for input or searches another card.
// - The messages of a failed read or write name the error that the buffer
//   under that stream kept, which errors asks of it; the dialogue never looks
//   at the global errno.
#ifndef CARD24_DIALOGUE_DIALOGUE_H_
#define CARD24_DIALOGUE_DIALOGUE_H_

#include "dialogue/input.h"

namespace card24 {

// How the buffers under std::cin and std::cout say why they failed (see
// KeptError in dialogue/input.h). A null one: that buffer keeps no reason,
// and its failure is reported without one.
struct StreamErrors {
  KeptError input = nullptr;
  KeptError output = nullptr;
};

int runDialogue(StreamErrors errors = {});

}  // namespace card24

#endif  // CARD24_DIALOGUE_DIALOGUE_H_
