// How much memory this process has held at its peak, for the tests that
// check that long input costs none.
#ifndef CARD24_TESTS_SUPPORT_PEAK_MEMORY_H_
#define CARD24_TESTS_SUPPORT_PEAK_MEMORY_H_

namespace card24_test {

// The peak resident size of this process so far in kB, or -1 where the system
// does not tell.
long peakKilobytes();

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_PEAK_MEMORY_H_
