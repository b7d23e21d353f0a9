#include "dialogue/dialogue.h"

#include <iostream>

int main() {
  // The dialogue uses the C++ streams alone, so they need not keep step with
  // C's stdio; standard input stays tied to standard output.
  std::ios_base::sync_with_stdio(false);
  return card24::runDialogue();
}
