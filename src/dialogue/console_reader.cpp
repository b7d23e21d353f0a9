#include "dialogue/console_reader.h"

#include "platform/system_io.h"

namespace card24 {
namespace {

// The TextSource's more(): the next buffer of input. A terminal gives one
// line a read, a pipe what has arrived; either way the read returns as soon
// as there is something, so a prompt's answer is handled as soon as it is
// typed. After the end, as after a failure, the reader asks the system for
// nothing more: a terminal's Ctrl-D ends the dialogue there.
bool readMore(TextSource& text) {
  ConsoleReader& reader = *static_cast<ConsoleReader*>(text.context);
  if (reader.ended) {
    return false;
  }
  const Transfer read = readSome(reader.fd, reader.buffer, sizeof reader.buffer);
  if (read.bytes == 0) {
    reader.ended = true;
    reader.error = read.error;
    return false;
  }
  text.next = reader.buffer;
  text.end = reader.buffer + read.bytes;
  return true;
}

TextSource textOf(ConsoleReader& reader) {
  return {reader.buffer + reader.next, reader.buffer + reader.end, readMore, &reader};
}

void keepPlace(ConsoleReader& reader, const TextSource& text) {
  reader.next = static_cast<std::size_t>(text.next - reader.buffer);
  reader.end = static_cast<std::size_t>(text.end - reader.buffer);
}

}  // namespace

ConsoleRead readConsoleNumber(ConsoleReader& reader, double& value) {
  TextSource text = textOf(reader);
  ReadResult result = readNumber(text, value);
  // The scan stops at the first character that does not fit, or where the
  // input has ended or failed right after the number's last character; a
  // second look asks the system for nothing.
  const bool ranToTheEnd = result != ReadResult::Ended && peek(text) == EndOfText;
  if (result == ReadResult::NotNumber || result == ReadResult::TooLarge) {
    discardLine(text);
  }
  keepPlace(reader, text);
  // A read fails only where the buffer has run dry, so where the number ran
  // to the end, a failure is what it met: the number, whole or not, is lost
  // with the input. A bad number before other text was known to be bad
  // before the line's discarding met the failure.
  if (reader.error != 0 && (ranToTheEnd || result == ReadResult::Ended)) {
    return {ReadResult::Ended, reader.error, false};
  }
  return {result, 0, ranToTheEnd && result != ReadResult::Read};
}

ConsoleRead readAnswer(ConsoleReader& reader, char& answer) {
  TextSource text = textOf(reader);
  const int c = skipWhiteSpace(text);
  if (c != EndOfText) {
    answer = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    ++text.next;
  }
  keepPlace(reader, text);
  return c != EndOfText ? ConsoleRead{ReadResult::Read, 0, false}
                        : ConsoleRead{ReadResult::Ended, reader.error, false};
}

}  // namespace card24
