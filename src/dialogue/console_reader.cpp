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

Reading readNumber(ConsoleReader& reader, double& value) {
  TextSource text = textOf(reader);
  ReadResult result = readNumber(text, value);
  keepPlace(reader, text);
  // A read fails only where the buffer has run dry, so where the number
  // reader met the end of the text, a failure is what it met: the number,
  // whole or not, is lost with the input. NotNumber and TooLarge were known
  // before the line's discarding met it.
  if (reader.error != 0 && (result == ReadResult::Read || result == ReadResult::Ended)) {
    result = ReadResult::Ended;
  }
  return {result, result == ReadResult::Ended ? reader.error : 0};
}

Reading readAnswer(ConsoleReader& reader, char& answer) {
  TextSource text = textOf(reader);
  const int c = skipWhiteSpace(text);
  if (c != EndOfText) {
    answer = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    ++text.next;
  }
  keepPlace(reader, text);
  return c != EndOfText ? Reading{ReadResult::Read, 0} : Reading{ReadResult::Ended, reader.error};
}

}  // namespace card24
