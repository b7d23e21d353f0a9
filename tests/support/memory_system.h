// Standard input and output in memory, for the table of
// platform/system_calls.h. While a MemorySystem lives, readSome() and
// writeSome() on the standard descriptors meet it instead of the system:
// reads of standard input hand out its input, at most piece bytes a read,
// and then give the end, or fail with the input's error, as a descriptor
// that breaks does; writes to standard output and standard error are kept
// (standard output's only while keepOutput is set) and counted. Standard
// output takes outputLimit bytes, and then fails every write with ENOSPC, as
// a full device does; where errorFailure is not 0, every write to standard
// error fails with it and keeps nothing. Any other descriptor, and any
// wait, fails with EBADF.
// One at a time, on one thread.
#ifndef CARD24_TESTS_SUPPORT_MEMORY_SYSTEM_H_
#define CARD24_TESTS_SUPPORT_MEMORY_SYSTEM_H_

#include "platform/system_calls.h"

#include <cstddef>
#include <string>

namespace card24_test {

class MemorySystem {
 public:
  // inputError 0: the input ends after input; else the read after it fails
  // with that error.
  explicit MemorySystem(std::string input, int inputError = 0);
  ~MemorySystem();
  MemorySystem(const MemorySystem&) = delete;
  MemorySystem& operator=(const MemorySystem&) = delete;

  std::size_t piece = static_cast<std::size_t>(-1);
  std::size_t outputLimit = static_cast<std::size_t>(-1);
  int errorFailure = 0;
  bool keepOutput = true;

  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }
  // What no read has handed out yet.
  std::string unread() const { return input_.substr(handedOut_); }
  int outputWrites() const { return outputWrites_; }
  int errorWrites() const { return errorWrites_; }
  // Reads made after the end or the failure.
  int readsAfterTheEnd() const { return readsAfterTheEnd_; }

 private:
  static card24::Transfer read(int fd, char* buffer, std::size_t size);
  static card24::Transfer write(int fd, const char* data, std::size_t size);
  static int wait(int fd, bool forWriting);

  std::string input_;
  int inputError_;
  std::size_t handedOut_ = 0;
  bool inputEnded_ = false;
  int readsAfterTheEnd_ = 0;
  std::string out_;
  std::size_t outputTaken_ = 0;
  int outputWrites_ = 0;
  std::string err_;
  int errorWrites_ = 0;
  card24::SystemCalls replaced_;
};

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_MEMORY_SYSTEM_H_
