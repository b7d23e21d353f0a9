#include "platform/system_io.h"

#include "platform/system_calls.h"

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

// count is what read or write returned: the bytes moved, or -1 with errno
// set.
Transfer resultOf(long long count) {
  // errno is read at once, before any other call can change it.
  return count < 0 ? Transfer{0, errno} : Transfer{static_cast<std::size_t>(count), 0};
}

#ifdef _WIN32

// The C runtime's _read and _write take an unsigned int count and return an
// int.
constexpr std::size_t LargestTransfer = INT_MAX;

Transfer systemRead(int fd, char* buffer, std::size_t size) {
  return resultOf(_read(fd, buffer, static_cast<unsigned>(size)));
}

// Windows has no SIGPIPE: a write to a pipe whose reader has closed it fails
// with the system error ERROR_BROKEN_PIPE (109), ERROR_NO_DATA (232) or,
// under wine, ERROR_PIPE_NOT_CONNECTED (233), all of which the C runtime
// turns into EINVAL. Only the system error, which it keeps in _doserrno,
// tells a gone reader from a real invalid argument.
Transfer systemWrite(int fd, const char* data, std::size_t size) {
  Transfer result = resultOf(_write(fd, data, static_cast<unsigned>(size)));
  const unsigned long systemError = _doserrno;
  if (result.error != 0 && (systemError == 109 || systemError == 232 || systemError == 233)) {
    result.error = EPIPE;
  }
  return result;
}

// Windows' C runtime does not report EAGAIN for the standard descriptors, so
// there is nothing to wait for: the error that asked for the wait stands.
int systemWait(int, bool) {
  return EAGAIN;
}

#else

// A count beyond SSIZE_MAX is implementation-defined for read(2) and
// write(2); the program's buffers are far smaller anyway.
constexpr std::size_t LargestTransfer = SSIZE_MAX;

Transfer systemRead(int fd, char* buffer, std::size_t size) {
  return resultOf(::read(fd, buffer, size));
}

Transfer systemWrite(int fd, const char* data, std::size_t size) {
  return resultOf(::write(fd, data, size));
}

int systemWait(int fd, bool forWriting) {
  pollfd entry{};
  entry.fd = fd;
  entry.events = forWriting ? POLLOUT : POLLIN;
  // POLLHUP and POLLERR wake it too: the read or write that follows then
  // reports the end or the error.
  return ::poll(&entry, 1, -1) >= 0 ? 0 : errno;
}

#endif

// Constant-initialized, so that it is in place before any static
// constructor could read or write.
SystemCalls calls = {systemRead, systemWrite, systemWait};

bool wouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

// A descriptor that someone else made non-blocking stays so for this
// program too; it waits for it, as a blocking one would have waited in the
// read or write itself. Gives 0 once it is ready, else the wait's error,
// which is then the reason the transfer failed.
int waitUntilReady(int fd, bool forWriting) {
  for (;;) {
    const int error = calls.wait(fd, forWriting);
    if (error != EINTR) {
      return error;
    }
  }
}

// What a failed call leaves to do: 0 to make the call again (interrupted, or
// ready after a wait), else the error that ends the transfer.
int retryOrFail(int fd, int error, bool forWriting) {
  if (error == EINTR) {
    return 0;
  }
  return wouldBlock(error) ? waitUntilReady(fd, forWriting) : error;
}

}  // namespace

SystemCalls realSystemCalls() {
  return {systemRead, systemWrite, systemWait};
}

SystemCalls replaceSystemCalls(SystemCalls replacement) {
  const SystemCalls replaced = calls;
  calls = replacement;
  return replaced;
}

Transfer readSome(int fd, char* buffer, std::size_t size) {
  if (size > LargestTransfer) {
    size = LargestTransfer;
  }
  for (;;) {
    const Transfer read = calls.read(fd, buffer, size);
    if (read.error == 0) {
      return read;
    }
    const int error = retryOrFail(fd, read.error, false);
    if (error != 0) {
      return {0, error};
    }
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
    const Transfer written = calls.write(fd, data, size);
    if (written.error == 0 && written.bytes > 0) {
      return written;
    }
    // A write of a nonzero count that moves nothing and reports nothing
    // would be tried forever; it counts as an I/O error.
    const int error = written.error == 0 ? EIO : retryOrFail(fd, written.error, true);
    if (error != 0) {
      return {0, error};
    }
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
