// Arbitrary bytes as standard input to the whole dialogue, output discarded.
// Beyond what the sanitizers catch, the run must end with status 0 or 1.
#include "dialogue/dialogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

class DiscardingOutput : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::stringbuf input(std::string(reinterpret_cast<const char*>(data), size));
  DiscardingOutput output;
  DiscardingOutput errors;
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
