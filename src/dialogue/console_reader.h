// The dialogue's one reader of standard input: it reads a descriptor through
// the system layer (platform/system_io.h), a buffer at a time, and gives the
// dialogue its numbers (reading/number_reader.h) and its answers.
//
// A read gives its result and, where the input has ended, why: error 0 at
// the end of the input, else the error of the read that failed, kept from
// the first failure on. Once the input has ended or failed the reader reads
// no more, and every read gives Ended with the same error. A number that the
// failure may have cut short (its last character came just before it) is
// not taken: what it would have been is not known. A descriptor that would
// block is waited for, and an interrupted read is made again.
#ifndef CARD24_DIALOGUE_CONSOLE_READER_H_
#define CARD24_DIALOGUE_CONSOLE_READER_H_

#include "reading/number_reader.h"

#include <cstddef>

namespace card24 {

// Made as ConsoleReader{fd}; it keeps its place in buffer by index, so that
// nothing in it points into it.
struct ConsoleReader {
  int fd;
  int error = 0;         // 0 unless a read has failed
  bool ended = false;    // the input has ended or failed
  std::size_t next = 0;  // buffer[next, end) is read but not yet taken
  std::size_t end = 0;
  char buffer[4096] = {};
};

// What a read gives: Read, NotNumber or TooLarge with error 0, or Ended with
// the reader's error. A bad number that the end of the input cut off (1e400
// and then nothing) is NotNumber or TooLarge with atEnd: nothing comes after
// it that could be read in its place.
struct ConsoleRead {
  ReadResult result;
  int error;
  bool atEnd;
};

// Reads one number as reading/number_reader.h does.
ConsoleRead readConsoleNumber(ConsoleReader& reader, double& value);

// Reads one character other than white space, lowered where it is a letter
// A to Z. Only that character is taken; the rest of the line stays. Gives
// Read or Ended.
ConsoleRead readAnswer(ConsoleReader& reader, char& answer);

}  // namespace card24

#endif  // CARD24_DIALOGUE_CONSOLE_READER_H_
