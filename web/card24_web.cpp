// The functions the page calls, exported to its script under these C names.
//
// card24ReadField(text, length, value) reads the text of one field, its
// length bytes of UTF-8 with any NUL among them, as the console reads a
// number (reading/number_reader.h) and gives "" with the number in *value,
// or the field's message in the console's words: "not a number", "number
// too large for a double", and for the page's own cases "type a number"
// (nothing but blanks) and "one number to a field".
//
// card24Solve(a, b, c, d, margin, count) searches the card and gives its
// solution lines exactly as the console writes them, each with its line
// end, and their number in *count. The text stays valid until the next
// call.
#include "reading/number_reader.h"
#include "reading/text_source.h"
#include "solver/search.h"

#include <cctype>
#include <cstddef>
#include <string>

namespace card24 {
namespace {

bool isBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The console reads numbers one after another from a line; a field holds
// one, with blanks around it if need be. What follows a number without a
// blank ("3x") is what the console would find not a number. The field is
// read as a line ended by Enter: at the end of the input itself, the reader
// would take a number cut short by it ("1e400" and then nothing) for input
// that ended.
const char* fieldMessage(const std::string& text, double& value) {
  std::size_t first = 0;
  while (first < text.size() && isBlank(text[first])) {
    ++first;
  }
  if (first == text.size()) {
    return "type a number";
  }
  const std::string line = text + '\n';
  TextSource source{line.data(), line.data() + line.size(), nullptr, nullptr};
  switch (readNumber(source, value)) {
    case ReadResult::Read:
      break;
    case ReadResult::TooLarge:
      return "number too large for a double";
    case ReadResult::NotNumber:
    case ReadResult::Ended:
      return "not a number";
  }
  const int next = peek(source);
  if (next == EndOfText) {
    return "";
  }
  if (!isBlank(static_cast<char>(next))) {
    return "not a number";
  }
  return skipWhiteSpace(source) == EndOfText ? "" : "one number to a field";
}

// Each line the search hands over is kept, all of it: a string takes any
// number of lines.
bool appendLine(void* context, const char* line, std::size_t length) {
  static_cast<std::string*>(context)->append(line, length);
  return true;
}

std::string solutionLines(Card card, double margin, int& count) {
  std::string lines;
  searchCard(card, margin, count, LineOutput{appendLine, &lines});
  return lines;
}

}  // namespace
}  // namespace card24

extern "C" {

// The length comes with the text, so that a NUL typed or linked into a field
// is a character that the reader sees, as the console sees it, and not the
// end of the field.
const char* card24ReadField(const char* text, std::size_t length, double* value) {
  return card24::fieldMessage(std::string(text, length), *value);
}

const char* card24Solve(double a, double b, double c, double d, double margin, int* count) {
  // The page shows the text before it asks for another card.
  static std::string lines;
  *count = 0;
  lines = card24::solutionLines({a, b, c, d}, margin, *count);
  return lines.c_str();
}

}  // extern "C"
