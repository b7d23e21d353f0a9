// The program's one layer over the operating system's standard descriptors:
// reading, writing, waiting, and the modes that make every system hand the
// program the same bytes. Everything above it is standard C++.
//
// Promises:
// - readSome() and writeSome() return the bytes moved and the error of a
//   failure as values, so that callers need not read the global errno
//   (which the calls may leave set). A call interrupted by a signal is made
//   again. A descriptor that would block (non-blocking, and not ready) is
//   waited for until it is ready, so nothing is lost and no read ends
//   early; where the wait itself fails, the transfer fails with the wait's
//   error.
// - They make their calls through the table of platform/system_calls.h.
// - A write to a pipe whose reader has gone reports BrokenPipe on every
//   system. On POSIX systems SIGPIPE ends the program before that, unless
//   whoever started it ignores the signal.
// - prepareStandardStreams() makes standard output and standard error binary
//   on Windows, so that a line end is one '\n' there as everywhere, and
//   standard input binary where it is a file or a pipe. At a console it
//   keeps the console's own text mode, where Ctrl-Z then Enter ends the
//   input. Elsewhere it does nothing.
#ifndef CARD24_PLATFORM_SYSTEM_IO_H_
#define CARD24_PLATFORM_SYSTEM_IO_H_

#include <cstddef>

namespace card24 {

constexpr int StandardInput = 0;
constexpr int StandardOutput = 1;
constexpr int StandardError = 2;

// The result of one read or write: the bytes moved, and the error, 0 on
// success and otherwise an errno value (BrokenPipe for a reader that has
// gone), with no bytes. A read of 0 bytes with error 0 is the end of the
// input.
struct Transfer {
  std::size_t bytes;
  int error;
};

// The error code for a pipe whose reader has gone: EPIPE.
extern const int BrokenPipe;

// Reads at most size bytes, at least one unless the input has ended or
// failed.
Transfer readSome(int fd, char* buffer, std::size_t size);

// Writes at most size bytes, at least one unless the write failed.
Transfer writeSome(int fd, const char* data, std::size_t size);

void prepareStandardStreams();

}  // namespace card24

#endif  // CARD24_PLATFORM_SYSTEM_IO_H_
