/*
 * Swaps three static functions into the call table on construction and puts the old table back on
 * destruction. In between, reads and writes find the object through active. Reads move handedOut_
 * forward through input_, while writes fill out_ and err_ and are counted separately.
 */
#include "support/memory_system.h"

#include "platform/system_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace card24_test {

using card24::replaceSystemCalls;
using card24::StandardError;
using card24::StandardInput;
using card24::StandardOutput;
using card24::Transfer;

namespace {

// The table's entries are plain functions; they find the system through
// this.
MemorySystem* active = nullptr;

}  // namespace

MemorySystem::MemorySystem(std::string input, int inputError)
    : input_(std::move(input)),
      inputError_(inputError),
      replaced_(
          replaceSystemCalls({&MemorySystem::read, &MemorySystem::write, &MemorySystem::wait})) {
  active = this;
}

MemorySystem::~MemorySystem() {
  replaceSystemCalls(replaced_);
  active = nullptr;
}

Transfer MemorySystem::read(int fd, char* buffer, std::size_t size) {
  MemorySystem& system = *active;
  if (fd != StandardInput) {
    return {0, EBADF};
  }
  if (system.handedOut_ == system.input_.size()) {
    // The read that first meets the end only sets inputEnded_; the ones after it are counted.
    system.readsAfterTheEnd_ += system.inputEnded_ ? 1 : 0;
    system.inputEnded_ = true;
    return system.inputError_ != 0 ? Transfer{0, system.inputError_} : Transfer{0, 0};
  }
  // With 10 bytes of input, a piece of 4 and a large buffer, reads give 4, 4 and 2.
  const std::size_t count =
      std::min({size, system.piece, system.input_.size() - system.handedOut_});
  std::memcpy(buffer, system.input_.data() + system.handedOut_, count);
  system.handedOut_ += count;
  return {count, 0};
}

Transfer MemorySystem::write(int fd, const char* data, std::size_t size) {
  MemorySystem& system = *active;
  if (fd == StandardError) {
    ++system.errorWrites_;
    if (system.errorFailure != 0) {
      return {0, system.errorFailure};
    }
    system.err_.append(data, size);
    return {size, 0};
  }
  if (fd != StandardOutput) {
    return {0, EBADF};
  }
  ++system.outputWrites_;
  // Measured by outputTaken_, not out_, so the limit also holds with keepOutput off. With a limit
  // of 10, writes of 8 take 8, then 2, then fail.
  const std::size_t room = system.outputLimit - system.outputTaken_;
  if (room == 0) {
    return {0, ENOSPC};
  }
  const std::size_t taken = std::min(size, room);
  if (system.keepOutput) {
    system.out_.append(data, taken);
  }
  system.outputTaken_ += taken;
  return {taken, 0};
}

int MemorySystem::wait(int, bool) {
  return EBADF;
}

}  // namespace card24_test
