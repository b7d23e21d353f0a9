#include "dialogue/console_writer.h"

#include <charconv>

namespace card24 {
namespace {

// Stream buffers may throw where they fail; the stream's own writes would
// catch that and go bad, and so does the writer, so that no exception leaves
// the dialogue.
template <typename Write>
bool guarded(ConsoleWriter& writer, Write write) {
  if (writer.failed) {
    return false;
  }
  try {
    writer.failed = !write(*writer.buffer);
  } catch (...) {
    writer.failed = true;
  }
  return !writer.failed;
}

bool writeLine(void* context, const char* line, std::size_t length) {
  ConsoleWriter& writer = *static_cast<ConsoleWriter*>(context);
  return append(writer, line, length) && flush(writer);
}

}  // namespace

bool append(ConsoleWriter& writer, const char* text, std::size_t length) {
  return guarded(writer, [&](std::streambuf& buffer) {
    const auto count = static_cast<std::streamsize>(length);
    return buffer.sputn(text, count) == count;
  });
}

bool appendCount(ConsoleWriter& writer, int count) {
  char text[16];
  const char* const end = std::to_chars(text, text + sizeof text, count).ptr;
  return append(writer, text, static_cast<std::size_t>(end - text));
}

bool flush(ConsoleWriter& writer) {
  return guarded(writer, [](std::streambuf& buffer) { return buffer.pubsync() == 0; });
}

LineOutput solutionLines(ConsoleWriter& writer) {
  return {writeLine, &writer};
}

}  // namespace card24
