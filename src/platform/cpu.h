// The processor features that the program chooses its code by.
//
// Where the compiler can build a function for AVX2 alongside the baseline
// code of the target (g++ and clang++ for x86), CARD24_AVX2_FUNCTIONS is 1
// and CARD24_TARGET_AVX2 marks such a function; it must run only where
// processorHasAvx2() says so. Elsewhere (other compilers, other processors)
// CARD24_AVX2_FUNCTIONS is 0 and processorHasAvx2() is false, and the
// program runs its baseline code alone. AVX2 brings no fused multiply-add:
// that is a feature of its own, which the program never asks for.
#ifndef CARD24_PLATFORM_CPU_H_
#define CARD24_PLATFORM_CPU_H_

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define CARD24_AVX2_FUNCTIONS 1
#define CARD24_TARGET_AVX2 __attribute__((target("avx2")))
#else
#define CARD24_AVX2_FUNCTIONS 0
#endif

namespace card24 {

// Whether the processor has AVX2 and the operating system keeps its
// registers across task switches. The same answer for the whole run.
bool processorHasAvx2();

}  // namespace card24

#endif  // CARD24_PLATFORM_CPU_H_
