#include "platform/cpu.h"

namespace card24 {

#if CARD24_AVX2_FUNCTIONS

// The compiler's runtime asks the processor (cpuid) and, for AVX2, the
// operating system (xgetbv) once, before main, on every system it serves:
// unlike target_clones, which needs the ifunc relocations of ELF systems,
// this also works with mingw-w64 on Windows and on macOS.
bool processorHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

#else

bool processorHasAvx2() {
  return false;
}

#endif

}  // namespace card24
