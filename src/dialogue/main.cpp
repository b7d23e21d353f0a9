#include "dialogue/dialogue.h"
#include "dialogue/output_buffer.h"

#include <unistd.h>

#include <iostream>

int main() {
  // The dialogue uses the C++ streams alone, so they need not keep step with
  // C's stdio; standard input stays tied to standard output.
  std::ios_base::sync_with_stdio(false);
  card24::OutputBuffer output(STDOUT_FILENO);
  std::streambuf* const original = std::cout.rdbuf(&output);
  const int status = card24::runDialogue();
  // Everything was flushed; std::cout must not point at the buffer once it
  // is gone, when the streams are flushed at exit.
  std::cout.rdbuf(original);
  return status;
}
