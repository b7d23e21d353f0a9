// The system calls under platform/system_io.h, as one table that a test can
// replace to script them call by call: a short write, an interrupted call, a
// descriptor that would block, a failing wait, an error, the end.
//
// Each entry makes exactly one call and hands back its result as the layer's
// Transfer: the bytes moved, or 0 with the error, taken from errno right
// after the call. Nothing here retries or waits: that is system_io.cpp's
// business, and what a scripted table tests.
#ifndef CARD24_PLATFORM_SYSTEM_CALLS_H_
#define CARD24_PLATFORM_SYSTEM_CALLS_H_

#include "platform/system_io.h"

#include <cstddef>

namespace card24 {

struct SystemCalls {
  Transfer (*read)(int fd, char* buffer, std::size_t size);
  Transfer (*write)(int fd, const char* data, std::size_t size);
  // Waits once until fd is ready for reading or writing, or has ended or
  // failed; gives 0, or the wait's own error (EINTR included).
  int (*wait)(int fd, bool forWriting);
};

// The system's own calls.
SystemCalls realSystemCalls();

// Makes calls the table that readSome() and writeSome() use from now on and
// gives the one it replaces. Not for concurrent use with those calls.
SystemCalls replaceSystemCalls(SystemCalls calls);

}  // namespace card24

#endif  // CARD24_PLATFORM_SYSTEM_CALLS_H_
