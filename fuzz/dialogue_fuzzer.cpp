// Arbitrary bytes as standard input to the whole dialogue, in memory, output
// discarded. The input's length picks how it ends: at its end, or with a
// read error. Beyond what the sanitizers catch, the run must end with status
// 0 or 1, and read nothing after the end.
#include "dialogue/dialogue.h"
#include "platform/system_io.h"
#include "support/memory_system.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  card24::MemorySystem system(std::string(reinterpret_cast<const char*>(data), size),
                              size % 2 == 1 ? EIO : 0);
  system.keepOutput = false;
  card24::ConsoleReader input{card24::StandardInput};
  card24::ConsoleWriter output{card24::StandardOutput};
  card24::ConsoleWriter errors{card24::StandardError};
  const int status = card24::runDialogue(input, output, errors);
  if ((status != 0 && status != 1) || system.readsAfterTheEnd() != 0) {
    std::abort();
  }
  return 0;
}
