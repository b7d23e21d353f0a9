/*
 * Answers reads, writes and waits from a list of prepared calls. The free functions build the
 * entries; the object puts its static functions into the call table, keeps the old table and
 * restores it when destroyed. Each static function asks take() for the next entry and turns it
 * into a result, and writes also record the bytes they accepted.
 */
#include "support/scripted_system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace card24_test {

using card24::replaceSystemCalls;
using card24::Transfer;

namespace {

// The table's entries are plain functions; they find the script through
// this.
ScriptedSystem* active = nullptr;

}  // namespace

ScriptedCall readOf(std::string text) {
  const auto count = static_cast<long long>(text.size());
  return {ScriptedCall::Kind::Read, count, 0, std::move(text)};
}
ScriptedCall readEnd() {
  return {ScriptedCall::Kind::Read, 0, 0, ""};
}
ScriptedCall readFails(int error) {
  return {ScriptedCall::Kind::Read, -1, error, ""};
}
ScriptedCall writeOf(long long count) {
  return {ScriptedCall::Kind::Write, count, 0, ""};
}
ScriptedCall writeAll() {
  // The count is only an upper limit, so the largest one accepts a write of any size.
  return writeOf(std::numeric_limits<long long>::max());
}
ScriptedCall writeFails(int error) {
  return {ScriptedCall::Kind::Write, -1, error, ""};
}
ScriptedCall waitToRead(int error) {
  return {ScriptedCall::Kind::WaitToRead, 0, error, ""};
}
ScriptedCall waitToWrite(int error) {
  return {ScriptedCall::Kind::WaitToWrite, 0, error, ""};
}

ScriptedSystem::ScriptedSystem(std::vector<ScriptedCall> script)
    : script_(std::move(script)),
      replaced_(replaceSystemCalls(
          {&ScriptedSystem::read, &ScriptedSystem::write, &ScriptedSystem::wait})) {
  active = this;
}

ScriptedSystem::~ScriptedSystem() {
  replaceSystemCalls(replaced_);
  active = nullptr;
}

const ScriptedCall* ScriptedSystem::take(ScriptedCall::Kind kind, const char* what) {
  if (next_ < script_.size() && script_[next_].kind == kind) {
    return &script_[next_++];
  }
  // On a mismatch next_ stays put, so the expected entry can still be met later and finished()
  // stays false until then. Calls are numbered from 1: a read after a used-up script of 3 is
  // reported as call 4 of 3.
  unexpected_.push_back(std::string(what) + " as call " + std::to_string(next_ + 1) + " of " +
                        std::to_string(script_.size()));
  return nullptr;
}

Transfer ScriptedSystem::read(int, char* buffer, std::size_t size) {
  const ScriptedCall* call = active->take(ScriptedCall::Kind::Read, "read");
  if (call == nullptr) {
    return {0, ENOTSUP};
  }
  if (call->count < 0) {
    return {0, call->error};
  }
  // take() has already used up the entry here, so the script goes on after it although its text
  // was not handed out.
  if (call->text.size() > size) {
    active->unexpected_.push_back("a read of " + std::to_string(size) + " bytes, too few for " +
                                  std::to_string(call->text.size()));
    return {0, ENOTSUP};
  }
  std::memcpy(buffer, call->text.data(), call->text.size());
  return {call->text.size(), 0};
}

Transfer ScriptedSystem::write(int, const char* data, std::size_t size) {
  const ScriptedCall* call = active->take(ScriptedCall::Kind::Write, "write");
  if (call == nullptr) {
    return {0, ENOTSUP};
  }
  if (call->count < 0) {
    return {0, call->error};
  }
  // An entry from writeOf(3) offered 5 bytes takes 3; offering the other 2 again needs an entry of
  // its own.
  const long long taken = std::min(call->count, static_cast<long long>(size));
  active->written_.append(data, static_cast<std::size_t>(taken));
  active->writes_.emplace_back(data, static_cast<std::size_t>(taken));
  return {static_cast<std::size_t>(taken), 0};
}

int ScriptedSystem::wait(int, bool forWriting) {
  const ScriptedCall* call = forWriting
                                 ? active->take(ScriptedCall::Kind::WaitToWrite, "a wait to write")
                                 : active->take(ScriptedCall::Kind::WaitToRead, "a wait to read");
  return call == nullptr ? ENOTSUP : call->error;
}

}  // namespace card24_test
