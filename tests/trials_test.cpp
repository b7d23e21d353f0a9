#include "solver/trials.h"

#include "solver/operators.h"
#include "solver/screen.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace card24_test {
namespace {

using namespace card24;

TEST(TrialOf, NumbersTheTrialsInSearchOrder) {
  int number = 0;
  for (int o1 = 0; o1 < OperatorCount; ++o1) {
    for (int o2 = 0; o2 < OperatorCount; ++o2) {
      for (int o3 = 0; o3 < OperatorCount; ++o3) {
        for (int shape = 1; shape <= ShapeCount; ++shape) {
          const Trial t = trialOf(number);
          EXPECT_TRUE(t.o1 == o1 && t.o2 == o2 && t.o3 == o3 && t.shape == shape) << number;
          ++number;
        }
      }
    }
  }
  EXPECT_EQ(number, TrialCount);
}

// The operators of a trial as the steps of its shape take them, first,
// second and last: shape 2, (a o1 (b o2 c)) o3 d, computes b o2 c first.
int stepOperator(const Trial& t, int step) {
  const int steps[ShapeCount][3] = {
      {t.o1, t.o2, t.o3}, {t.o2, t.o1, t.o3}, {t.o2, t.o3, t.o1}, {t.o3, t.o2, t.o1}};
  return steps[t.shape - 1][step];
}

// Each bit of a screen's mask stands for one trial of the shape, whose
// first step is x, second y and last the bit's operator code.
TEST(AddScreenHits, EachBitIsTheTrialOfItsSteps) {
  for (int shape = 1; shape <= ShapeCount; ++shape) {
    for (int bit = 0; bit < 64; ++bit) {
      const int last = bit / PartialCount;
      const int y = bit % PartialCount / OperatorCount;
      const int x = bit % OperatorCount;
      TrialHits hits{};
      addScreenHits(hits, shape, std::uint64_t{1} << bit);
      int found = 0;
      for (int number = 0; number < TrialCount; ++number) {
        if ((hits.word[number / 64] >> (number % 64) & 1) == 0) {
          continue;
        }
        ++found;
        const Trial t = trialOf(number);
        EXPECT_EQ(t.shape, shape);
        EXPECT_TRUE(stepOperator(t, 0) == x && stepOperator(t, 1) == y &&
                    stepOperator(t, 2) == last)
            << "shape " << shape << ", bit " << bit;
      }
      EXPECT_EQ(found, 1) << "shape " << shape << ", bit " << bit;
    }
  }
}

// Bits add to what the set holds; an empty mask adds nothing.
TEST(AddScreenHits, AddsToTheSet) {
  TrialHits hits{};
  EXPECT_TRUE(hitsNone(hits));
  addScreenHits(hits, 4, 0);
  EXPECT_TRUE(hitsNone(hits));
  addScreenHits(hits, 1, 1);                       // Add Add Add, shape 1: trial 0
  addScreenHits(hits, 4, std::uint64_t{1} << 63);  // Divide Divide Divide, shape 4: trial 255
  EXPECT_FALSE(hitsNone(hits));
  EXPECT_EQ(hits.word[0], 1u);
  EXPECT_EQ(hits.word[1] | hits.word[2], 0u);
  EXPECT_EQ(hits.word[3], std::uint64_t{1} << 63);
}

}  // namespace
}  // namespace card24_test
