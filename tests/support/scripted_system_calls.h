// A script of system calls for the table of platform/system_calls.h. While a
// ScriptedSystem lives, readSome() and writeSome() meet the calls of its
// script, in order, instead of the system's: a read hands out its text or
// fails, a write takes part of what it is given or fails, a wait finds the
// descriptor ready or fails. A call that the script does not expect next, or
// one beyond its end, fails with ENOTSUP and is recorded as unexpected, so
// that a test sees it and nothing loops. One at a time, on one thread.
#ifndef CARD24_TESTS_SUPPORT_SCRIPTED_SYSTEM_CALLS_H_
#define CARD24_TESTS_SUPPORT_SCRIPTED_SYSTEM_CALLS_H_

#include "platform/system_calls.h"

#include <cstddef>
#include <string>
#include <vector>

namespace card24_test {

struct ScriptedCall {
  enum class Kind { Read, Write, WaitToRead, WaitToWrite };
  Kind kind;
  long long count;   // bytes handed out or taken; -1 with error for a failure
  int error;         // for a failed call or wait
  std::string text;  // what a read hands out
};

ScriptedCall readOf(std::string text);
ScriptedCall readEnd();
ScriptedCall readFails(int error);
// Takes at most count bytes of what the write is given.
ScriptedCall writeOf(long long count);
ScriptedCall writeAll();
ScriptedCall writeFails(int error);
ScriptedCall waitToRead(int error = 0);
ScriptedCall waitToWrite(int error = 0);

class ScriptedSystem {
 public:
  explicit ScriptedSystem(std::vector<ScriptedCall> script);
  ~ScriptedSystem();
  ScriptedSystem(const ScriptedSystem&) = delete;
  ScriptedSystem& operator=(const ScriptedSystem&) = delete;

  // Every byte that the writes took, in order.
  const std::string& written() const { return written_; }
  // What each write took, one by one.
  const std::vector<std::string>& writes() const { return writes_; }
  // Whether every call of the script was made.
  bool finished() const { return next_ == script_.size(); }
  // The calls made against the script, each described in words.
  const std::vector<std::string>& unexpected() const { return unexpected_; }

 private:
  static card24::Transfer read(int fd, char* buffer, std::size_t size);
  static card24::Transfer write(int fd, const char* data, std::size_t size);
  static int wait(int fd, bool forWriting);
  // The next call, if it is of this kind; else records what was made.
  const ScriptedCall* take(ScriptedCall::Kind kind, const char* what);

  std::vector<ScriptedCall> script_;
  std::size_t next_ = 0;
  std::string written_;
  std::vector<std::string> writes_;
  std::vector<std::string> unexpected_;
  card24::SystemCalls replaced_;
};

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_SCRIPTED_SYSTEM_CALLS_H_
