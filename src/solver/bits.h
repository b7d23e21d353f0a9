// Bit helpers for the search's masks of hits, which compilers have as
// builtins, with a fallback in plain C++ for those that lack them.
#ifndef CARD24_SOLVER_BITS_H_
#define CARD24_SOLVER_BITS_H_

#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace card24 {

// The index of the lowest set bit of bits, 0 to 63, in plain C++: the
// lowest set bit alone, then its position found by halving. bits must not
// be 0.
constexpr int lowestSetBitPortable(std::uint64_t bits) {
  std::uint64_t bit = bits & (~bits + 1);
  int index = 0;
  for (int shift = 32; shift > 0; shift /= 2) {
    if ((bit >> shift) != 0) {
      bit >>= shift;
      index += shift;
    }
  }
  return index;
}

// The same, with the processor's own instruction where the compiler offers
// it.
inline int lowestSetBit(std::uint64_t bits) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(bits);
#elif defined(_MSC_VER) && defined(_M_X64)
  unsigned long index = 0;
  _BitScanForward64(&index, bits);
  return static_cast<int>(index);
#else
  return lowestSetBitPortable(bits);
#endif
}

}  // namespace card24

#endif  // CARD24_SOLVER_BITS_H_
