#include "dialogue/dialogue.h"
#include "dialogue/input_buffer.h"
#include "dialogue/output_buffer.h"
#include "platform/system_io.h"

#include <iostream>

int main() {
  card24::prepareStandardStreams();
  // The dialogue uses the C++ streams alone, so they need not keep step with
  // C's stdio.
  std::ios_base::sync_with_stdio(false);
  card24::InputBuffer input(card24::StandardInput);
  card24::OutputBuffer output(card24::StandardOutput);
  std::streambuf* const originalInput = std::cin.rdbuf(&input);
  std::streambuf* const originalOutput = std::cout.rdbuf(&output);
  const int status =
      card24::runDialogue({card24::InputBuffer::keptError, card24::OutputBuffer::keptError});
  // Everything was flushed; the streams must not point at the buffers once
  // they are gone, when the streams are flushed at exit.
  std::cin.rdbuf(originalInput);
  std::cout.rdbuf(originalOutput);
  return status;
}
