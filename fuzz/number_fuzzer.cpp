// Arbitrary bytes read as one number, three ways: by readNumber, by the
// stream's own extraction of a double, which it must match in result, value
// and the input it leaves, and, for what readNumber took, by strtod, whose
// value it must give bit for bit wherever it reads a number, on its exact
// fast path or not.
#include "dialogue/input.h"
#include "support/reference_read.h"

#if !defined(__GLIBCXX__)
#error "number_fuzzer compares with libstdc++'s extraction of a double; build it with libstdc++"
#endif

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream ours(text);
  std::istringstream theirs(text);
  double ourValue = 0.0;
  double theirValue = 0.0;
  const card24::ReadResult ourResult = card24::readNumber(ours, ourValue).result;
  const card24::ReadResult theirResult = card24::referenceRead(theirs, theirValue);
  ours.clear();
  theirs.clear();
  const std::string ourRest(std::istreambuf_iterator<char>(ours), {});
  const std::string theirRest(std::istreambuf_iterator<char>(theirs), {});
  if (ourResult != theirResult || ourRest != theirRest ||
      (ourResult == card24::ReadResult::Read &&
       std::memcmp(&ourValue, &theirValue, sizeof ourValue) != 0)) {
    std::abort();
  }
  // What was taken is white space and one number, which strtod reads whole.
  if (ourResult == card24::ReadResult::Read) {
    const std::string taken = text.substr(0, text.size() - ourRest.size());
    char* end = nullptr;
    const double reference = std::strtod(taken.c_str(), &end);
    if (end != taken.c_str() + taken.size() ||
        std::memcmp(&ourValue, &reference, sizeof ourValue) != 0) {
      std::abort();
    }
  }
  return 0;
}
