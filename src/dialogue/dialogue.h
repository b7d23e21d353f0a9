// The console dialogue: the title once, then card after card the prompt for
// the four numbers, the margin prompt, the solution lines, the count, and the
// question whether to solve another card.
//
// It reads from in and writes to out; every line end is flushed, and so is
// every prompt before the dialogue waits for input. Diagnostics go to errors
// as "card24: ...", one write each.
// - Text that is not a number, or a number too large for a double, is reported,
//   the rest of its line is discarded and the same prompt is written again:
//   all four numbers are read anew after a bad card, the margin after a bad
//   margin. One that the end of the input cut off ("1e400" and then
//   nothing) is reported all the same, and the run ends as below.
// - Returns the exit status: 0 after the answer n; 1 when the input ends or
//   cannot be read before it (after writing one line end to out), or when
//   out cannot be written, which stops the dialogue before it waits for
//   input or searches another card.
// - The messages of a failed read or write name the error that the reader
//   or the writer kept; the dialogue never looks at the global errno.
#ifndef CARD24_DIALOGUE_DIALOGUE_H_
#define CARD24_DIALOGUE_DIALOGUE_H_

#include "dialogue/console_reader.h"
#include "dialogue/console_writer.h"

namespace card24 {

int runDialogue(ConsoleReader& in, ConsoleWriter& out, ConsoleWriter& errors);

}  // namespace card24

#endif  // CARD24_DIALOGUE_DIALOGUE_H_
