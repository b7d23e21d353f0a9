/* The least any program with card24's output can cost: it reads the whole
 * of standard input, then writes a given output file to standard output
 * with as many writes as card24 must make, one at each flush point: card24
 * flushes every line end, and every prompt before it reads the answer. The
 * numbers prompt ends with a line end of its own, and the question is
 * found by its text. The margin prompt begins with a line end and is
 * followed by one, so cutting after each line end gives it its write too,
 * cut elsewhere: "\n", then "Enter a margin of error: \n", where card24
 * writes "\nEnter a margin of error: ", then "\n".
 * Usage: floor OUTPUT_FILE < INPUT */
#include <fcntl.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char Question[] = "Another 24 card? (y=yes, n=no) ";

/* The end of the next write from start: after the next line end or
 * question, whichever comes first, or the end of the output. */
static long nextFlush(const char* output, long start, long size) {
  const size_t length = sizeof Question - 1;
  long i;
  for (i = start; i < size; i++) {
    if (output[i] == '\n') {
      return i + 1;
    }
    if (output[i] == Question[0] && (size_t)(size - i) >= length &&
        memcmp(output + i, Question, length) == 0) {
      return i + (long)length;
    }
  }
  return size;
}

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
    const long stop = nextFlush(output, start, outputSize);
    if (write(1, output + start, (size_t)(stop - start)) < 0) {
      return 1;
    }
    start = stop;
  }
  return inputSize > 0 ? 0 : 1;
}
