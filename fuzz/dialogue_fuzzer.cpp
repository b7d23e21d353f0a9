// Arbitrary bytes as standard input to the whole dialogue, output discarded.
// The input's length picks how it ends: at its end, with a read error that
// the buffer keeps, or with an exception from the buffer. Beyond what the
// sanitizers catch, the run must end with status 0 or 1.
#include "dialogue/dialogue.h"
#include "support/redirected_streams.h"
#include "support/test_streams.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Failure = card24::FailingInput::Failure;
  const std::size_t ending = size % 3;
  card24::FailingInput input(std::string(reinterpret_cast<const char*>(data), size),
                             ending == 2 ? Failure::Throw : Failure::KeepError,
                             ending == 1 ? EIO : 0);
  card24::DiscardingOutput output;
  card24::DiscardingOutput errors;
  int status = 0;
  {
    const card24::RedirectedStreams redirect(&input, &output, &errors);
    status = card24::runDialogue({card24::FailingInput::keptError, nullptr});
  }
  if (status != 0 && status != 1) {
    std::abort();
  }
  return 0;
}
