// Arbitrary bytes as standard input to the whole dialogue, output discarded.
// Beyond what the sanitizers catch, the run must end with status 0 or 1.
#include "dialogue/dialogue.h"
#include "support/redirected_streams.h"
#include "support/test_streams.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::stringbuf input(std::string(reinterpret_cast<const char*>(data), size));
  card24::DiscardingOutput output;
  card24::DiscardingOutput errors;
  int status = 0;
  {
    const card24::RedirectedStreams redirect(&input, &output, &errors);
    status = card24::runDialogue();
  }
  if (status != 0 && status != 1) {
    std::abort();
  }
  return 0;
}
