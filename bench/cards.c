/* Random cards for the benchmarks, the same on every machine: COUNT lines of
 * four whole numbers from 1 to 13, from a xorshift generator seeded with
 * SEED, so that no system's rand() or awk decides the workload.
 * Usage: cards COUNT SEED */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  long count;
  long i;
  int j;
  uint64_t state;
  if (argc != 3) {
    return 2;
  }
  count = atol(argv[1]);
  state = 0x9E3779B97F4A7C15u ^ (uint64_t)strtoull(argv[2], NULL, 10);
  for (i = 0; i < count; i++) {
    for (j = 0; j < 4; j++) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      /* The top bits, which are the generator's best. */
      printf(j < 3 ? "%d " : "%d\n", 1 + (int)((state >> 32) % 13));
    }
  }
  return 0;
}
