// A text to read characters from: the ones from next to end and, where they
// run out, more from more(), if there is one. The console hands over
// standard input a buffer at a time (dialogue/console_reader.h), the web
// page a field's text all at once. Every byte is a character, '\0' and bytes
// above 127 included.
//
// peek() and advance() give a character as an unsigned char value, or
// EndOfText once the text and any more of it have run out.
#ifndef CARD24_READING_TEXT_SOURCE_H_
#define CARD24_READING_TEXT_SOURCE_H_

namespace card24 {

struct TextSource {
  const char* next;
  const char* end;
  // Called where next has reached end: points next and end at more text
  // and says whether there is any (at least one character). Null where the
  // text is all there is.
  bool (*more)(TextSource& source);
  void* context;  // whatever more() needs
};

constexpr int EndOfText = -1;

// The next character, which stays in the text.
inline int peek(TextSource& source) {
  if (source.next == source.end && (source.more == nullptr || !source.more(source))) {
    return EndOfText;
  }
  return static_cast<unsigned char>(*source.next);
}

// Takes the character that peek() gave, which must not be EndOfText, and
// gives the one after it.
inline int advance(TextSource& source) {
  ++source.next;
  return peek(source);
}

// White space as the classic locale has it: blank, tab, line feed,
// vertical tab, form feed and carriage return.
inline bool isWhiteSpace(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal digit, in any locale.
inline bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

// Takes the white space at hand and gives the character after it.
inline int skipWhiteSpace(TextSource& source) {
  int c = peek(source);
  while (isWhiteSpace(c)) {
    c = advance(source);
  }
  return c;
}

}  // namespace card24

#endif  // CARD24_READING_TEXT_SOURCE_H_
