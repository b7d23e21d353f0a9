// Arbitrary bytes as standard input to the whole dialogue, output discarded.
// Beyond what the sanitizers catch, the run must end with status 0 or 1.
#include "dialogue/dialogue.h"
#include "test_streams.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::stringbuf input(std::string(reinterpret_cast<const char*>(data), size));
  card24::DiscardingOutput output;
  card24::DiscardingOutput errors;
  std::streambuf* savedIn = std::cin.rdbuf(&input);
  std::streambuf* savedOut = std::cout.rdbuf(&output);
  std::streambuf* savedErr = std::cerr.rdbuf(&errors);
  std::cin.clear();
  std::cout.clear();
  const int status = card24::runDialogue();
  std::cin.rdbuf(savedIn);
  std::cout.rdbuf(savedOut);
  std::cerr.rdbuf(savedErr);
  if (status != 0 && status != 1) {
    std::abort();
  }
  return 0;
}
