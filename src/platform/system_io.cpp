#include "platform/system_io.h"

#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace card24 {

const int BrokenPipe = EPIPE;

namespace {

#ifdef _WIN32

// The C runtime's _read and _write take an unsigned int count and return an
// int.
constexpr std::size_t LargestTransfer = INT_MAX;

int systemRead(int fd, char* buffer, std::size_t size) {
  return _read(fd, buffer, static_cast<unsigned>(size));
}

int systemWrite(int fd, const char* data, std::size_t size) {
  return _write(fd, data, static_cast<unsigned>(size));
}

// Windows has no SIGPIPE: a write to a pipe whose reader has closed it fails
// with the system error ERROR_BROKEN_PIPE (109), ERROR_NO_DATA (232) or,
// under wine, ERROR_PIPE_NOT_CONNECTED (233), all of which the C runtime
// turns into EINVAL. Only the system error, which it keeps in _doserrno,
// tells a gone reader from a real invalid argument.
int writeError(int error) {
  const unsigned long systemError = _doserrno;
  return systemError == 109 || systemError == 232 || systemError == 233 ? EPIPE : error;
}

// Windows' C runtime does not report EAGAIN for the standard descriptors, so
// there is nothing to wait for.
bool waitUntilReady(int, bool) {
  return false;
}

#else

// A count beyond SSIZE_MAX is implementation-defined for read(2) and
// write(2); the program's buffers are far smaller anyway.
constexpr std::size_t LargestTransfer = SSIZE_MAX;

ssize_t systemRead(int fd, char* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t systemWrite(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

int writeError(int error) {
  return error;
}

// A descriptor that someone else made non-blocking stays so for this
// program too; it waits for it, as a blocking one would have waited in the
// read or write itself. Gives false where poll() itself fails.
bool waitUntilReady(int fd, bool forWriting) {
  pollfd entry{};
  entry.fd = fd;
  entry.events = forWriting ? POLLOUT : POLLIN;
  for (;;) {
    // POLLHUP and POLLERR wake it too: the read or write that follows then
    // reports the end or the error.
    if (::poll(&entry, 1, -1) >= 0) {
      return true;
    }
    if (errno != EINTR) {
      return false;
    }
  }
}

#endif

bool wouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

Transfer readSome(int fd, char* buffer, std::size_t size) {
  if (size > LargestTransfer) {
    size = LargestTransfer;
  }
  for (;;) {
    const auto count = systemRead(fd, buffer, size);
    if (count >= 0) {
      return {static_cast<std::size_t>(count), 0};
    }
    const int error = errno;
    if (error == EINTR || (wouldBlock(error) && waitUntilReady(fd, false))) {
      continue;
    }
    return {0, error};
  }
}

Transfer writeSome(int fd, const char* data, std::size_t size) {
  if (size == 0) {
    return {0, 0};
  }
  if (size > LargestTransfer) {
    size = LargestTransfer;
  }
  for (;;) {
    const auto count = systemWrite(fd, data, size);
    if (count > 0) {
      return {static_cast<std::size_t>(count), 0};
    }
    // A write of a nonzero count that moves nothing and reports nothing
    // would be tried forever; it counts as an I/O error.
    const int error = count == 0 ? EIO : writeError(errno);
    if (error == EINTR || (wouldBlock(error) && waitUntilReady(fd, true))) {
      continue;
    }
    return {0, error};
  }
}

void prepareStandardStreams() {
#ifdef _WIN32
  _setmode(StandardOutput, _O_BINARY);
  _setmode(StandardError, _O_BINARY);
  if (!_isatty(StandardInput)) {
    _setmode(StandardInput, _O_BINARY);
  }
#endif
}

}  // namespace card24
