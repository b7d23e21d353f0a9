// Arbitrary bytes read as one number, three ways: by readNumber, by the
// stream's own extraction of a double, which it must match in result, value
// and the text it leaves, and, for what readNumber took, by strtod, whose
// value it must give bit for bit wherever it reads a number, on its exact
// fast path or not. readNumber reads the bytes once whole and once a byte at
// a time, and must give the same either way.
#include "reading/number_reader.h"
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

namespace {

// The text a byte at a time, to the end of text.
struct Bytes {
  const char* end;
};

bool nextByte(card24::TextSource& source) {
  const char* const end = static_cast<Bytes*>(source.context)->end;
  if (source.next == end) {
    return false;
  }
  source.end = source.next + 1;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  card24::TextSource whole{text.data(), text.data() + text.size(), nullptr, nullptr};
  Bytes bytes{text.data() + text.size()};
  card24::TextSource pieces{text.data(), text.data(), nextByte, &bytes};
  std::istringstream theirs(text);
  double ourValue = 0.0;
  double pieceValue = 0.0;
  double theirValue = 0.0;
  const card24::ReadResult ourResult = card24::readNumber(whole, ourValue);
  const card24::ReadResult pieceResult = card24::readNumber(pieces, pieceValue);
  // After a bad number the console takes the rest of its line, as the
  // reference does.
  if (ourResult == card24::ReadResult::NotNumber || ourResult == card24::ReadResult::TooLarge) {
    card24::discardLine(whole);
  }
  if (pieceResult == card24::ReadResult::NotNumber || pieceResult == card24::ReadResult::TooLarge) {
    card24::discardLine(pieces);
  }
  const card24::ReadResult theirResult = card24_test::referenceRead(theirs, theirValue);
  theirs.clear();
  const std::string ourRest(whole.next, whole.end);
  const std::string pieceRest(pieces.next, bytes.end);
  const std::string theirRest(std::istreambuf_iterator<char>(theirs), {});
  if (ourResult != theirResult || ourRest != theirRest || pieceResult != ourResult ||
      pieceRest != ourRest ||
      (ourResult == card24::ReadResult::Read &&
       (std::memcmp(&ourValue, &theirValue, sizeof ourValue) != 0 ||
        std::memcmp(&ourValue, &pieceValue, sizeof ourValue) != 0))) {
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
