// Arbitrary bytes read as one number, twice: by readNumber and by the stream's
// own extraction of a double, which it must match in result, value and the
// input it leaves.
#include "dialogue/input.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

namespace {

using card24::ReadResult;

ReadResult referenceRead(std::istream& in, double& value) {
  if (in >> value) {
    return ReadResult::Read;
  }
  if (in.eof()) {
    return ReadResult::Ended;
  }
  const bool tooLarge =
      value == std::numeric_limits<double>::max() || value == -std::numeric_limits<double>::max();
  in.clear();
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return tooLarge ? ReadResult::TooLarge : ReadResult::NotNumber;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream ours(text);
  std::istringstream theirs(text);
  double ourValue = 0.0;
  double theirValue = 0.0;
  const ReadResult ourResult = card24::readNumber(ours, ourValue);
  const ReadResult theirResult = referenceRead(theirs, theirValue);
  ours.clear();
  theirs.clear();
  const std::string ourRest(std::istreambuf_iterator<char>(ours), {});
  const std::string theirRest(std::istreambuf_iterator<char>(theirs), {});
  if (ourResult != theirResult || ourRest != theirRest ||
      (ourResult == ReadResult::Read &&
       std::memcmp(&ourValue, &theirValue, sizeof ourValue) != 0)) {
    std::abort();
  }
  return 0;
}
