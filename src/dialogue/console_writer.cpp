#include "dialogue/console_writer.h"

#include "platform/system_io.h"

#include <cstring>

namespace card24 {
namespace {

// Writes size bytes from data, in as many writes as the system needs to
// take them all; a failure is kept.
bool writeAll(ConsoleWriter& writer, const char* data, std::size_t size) {
  const char* const end = data + size;
  while (data < end) {
    const Transfer written = writeSome(writer.fd, data, static_cast<std::size_t>(end - data));
    if (written.error != 0) {
      writer.error = written.error;
      return false;
    }
    data += written.bytes;
  }
  return true;
}

// Writes what waits; it is dropped either way.
bool writePending(ConsoleWriter& writer) {
  const std::size_t size = writer.pending;
  writer.pending = 0;
  return writeAll(writer, writer.buffer, size);
}

bool writeLine(void* context, const char* line, std::size_t length) {
  ConsoleWriter& writer = *static_cast<ConsoleWriter*>(context);
  return append(writer, line, length) && flush(writer);
}

}  // namespace

bool append(ConsoleWriter& writer, const char* text, std::size_t length) {
  if (writer.error != 0) {
    return false;
  }
  if (length > sizeof writer.buffer - writer.pending) {
    // What waits goes first; text longer than the whole buffer follows it
    // at once.
    if (!writePending(writer)) {
      return false;
    }
    if (length > sizeof writer.buffer) {
      return writeAll(writer, text, length);
    }
  }
  std::memcpy(writer.buffer + writer.pending, text, length);
  writer.pending += length;
  return true;
}

bool flush(ConsoleWriter& writer) {
  return writer.error == 0 && writePending(writer);
}

LineOutput solutionLines(ConsoleWriter& writer) {
  return {writeLine, &writer};
}

}  // namespace card24
