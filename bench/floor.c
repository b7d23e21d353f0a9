/* The least any program with card24's output can cost, in C: it reads the
 * whole of standard input, then writes a given output file to standard output
 * with one write() per line end, as card24 must (it flushes every line). It
 * pays none of the C++ runtime's start-up, which bench/floor.cpp pays as
 * card24 does; measure.sh compares card24 with both.
 * Usage: floor OUTPUT_FILE < INPUT */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Reads all of fd into a buffer of its own; returns its length, or -1. */
static long readAll(int fd, char** data) {
  long size = 0;
  long capacity = 1 << 16;
  char* buffer = malloc((size_t)capacity);
  for (;;) {
    ssize_t got;
    if (buffer == NULL) {
      return -1;
    }
    if (size == capacity) {
      capacity *= 2;
      buffer = realloc(buffer, (size_t)capacity);
      continue;
    }
    got = read(fd, buffer + size, (size_t)(capacity - size));
    if (got < 0) {
      return -1;
    }
    if (got == 0) {
      *data = buffer;
      return size;
    }
    size += got;
  }
}

int main(int argc, char** argv) {
  char* input = NULL;
  char* output = NULL;
  long inputSize;
  long outputSize;
  long start = 0;
  int fd;
  if (argc != 2) {
    return 2;
  }
  inputSize = readAll(0, &input);
  fd = open(argv[1], O_RDONLY);
  if (fd < 0 || (outputSize = readAll(fd, &output)) < 0) {
    return 1;
  }
  while (start < outputSize) {
    const char* end = memchr(output + start, '\n', (size_t)(outputSize - start));
    const long stop = end != NULL ? end - output + 1 : outputSize;
    if (write(1, output + start, (size_t)(stop - start)) < 0) {
      return 1;
    }
    start = stop;
  }
  return inputSize > 0 ? 0 : 1;
}
