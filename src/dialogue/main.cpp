#include "dialogue/dialogue.h"
#include "platform/system_io.h"

namespace {

// Static, so that their buffers take no room on the stack.
card24::ConsoleReader input{card24::StandardInput};
card24::ConsoleWriter output{card24::StandardOutput};
card24::ConsoleWriter errors{card24::StandardError};

}  // namespace

int main() {
  card24::prepareStandardStreams();
  return card24::runDialogue(input, output, errors);
}
