/*
 * Checks that lowestSetBit and lowestSetBitPortable both give the index of a 64-bit word's lowest
 * set bit, at each position.
 */
#include "solver/bits.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace card24_test {
namespace {

using namespace card24;

TEST(LowestSetBit, BuiltinAndPortableAgreeOnEveryPosition) {
  for (int i = 0; i < 64; ++i) {
    // At i = 63, bit << 1 shifts out to 0, so that case is bit alone.
    const std::uint64_t bit = std::uint64_t{1} << i;
    // Bits above the lowest one must not matter.
    const std::uint64_t cases[] = {bit, bit | (bit << 1), bit | ~(bit - 1),
                                   bit | (std::uint64_t{1} << 63)};
    for (const std::uint64_t bits : cases) {
      EXPECT_EQ(lowestSetBitPortable(bits), i) << std::hex << bits;
      EXPECT_EQ(lowestSetBit(bits), i) << std::hex << bits;
    }
  }
}

static_assert(lowestSetBitPortable(0x8000000000000000ULL) == 63, "usable in constant expressions");

}  // namespace
}  // namespace card24_test
