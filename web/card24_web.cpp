// The functions the page calls, exported to its script under these C names.
//
// card24ReadField(text, length, value) reads the text of one field, its
// length bytes of UTF-8 with any NUL among them, as the console reads a
// number (reading/number_reader.h) and gives "" with the number in *value,
// or the field's message: the console's (reading/read_message.h), and for
// the page's own cases "type a number" (nothing but blanks) and "one
// number to a field".
//
// card24Solve(a, b, c, d, margin, count) searches the card and gives its
// solution lines exactly as the console writes them, each with its line
// end, and their number in *count. The text stays valid until the next
// call.
//
// card24SolveMore(a, b, c, d, margin, pairs, ways, counts) gives what the
// page offers beyond those lines. With pairs, the lines of the pairing form
// (a o b) o (c o d) (play/pairs.h) follow the console's. With ways, the
// text is one line for each different way among those lines
// (play/ways.h), the first line that makes it after the number of lines
// that make it and a tab, in the order of the first lines. counts[0] is
// the number of the console's lines, counts[1] that of the pairing form's
// (0 without pairs) and counts[2] that of the ways (0 without ways). The
// text stays valid until the next call of either.
//
// card24Hint(a, b, c, d, margin, count) gives the hint for the card
// (play/hint.h): the steps of its first way and then its whole line,
// each with a line end, and their number in *count, 0 where neither the
// console's shapes nor the pairing form have a solution. The text stays
// valid until the next call.
//
// card24CountLine(count) gives the line that follows count solution lines,
// as the console writes it (solver/count_line.h), without its line end,
// valid until the next call.
//
// card24MarginReach(margin) says whether any value can count under the
// margin, as solver/target.h has it: 0 where some can, 1 where the margin
// is 0 or less, 2 where it is too small for any double near 24.
//
// card24CheckAnswer(text, length, a, b, c, d, margin, right) judges the
// player's own answer, length bytes of UTF-8 with any NUL among them, for
// the card and the margin (play/answer.h): *right is 1 where the search
// would count it and 0 where not, and the text given is the verdict's
// sentence, valid until the next call.
#include "play/answer.h"
#include "play/hint.h"
#include "play/pairs.h"
#include "play/ways.h"
#include "reading/number_reader.h"
#include "reading/read_message.h"
#include "reading/text_source.h"
#include "solver/count_line.h"
#include "solver/search.h"
#include "solver/solution_line.h"
#include "solver/target.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

namespace card24 {
namespace {

// The console reads numbers one after another from a line; a field holds
// one, with white space around it if need be, white space as the console
// skips it. What follows a number without white space ("3x") is what the
// console would find not a number.
const char* fieldMessage(const std::string& text, double& value) {
  TextSource source{text.data(), text.data() + text.size(), nullptr, nullptr};
  const ReadResult result = readNumber(source, value);
  if (result == ReadResult::Ended) {
    return "type a number";
  }
  if (result != ReadResult::Read) {
    return readMessage(result);
  }
  const int next = peek(source);
  if (next == EndOfText) {
    return "";
  }
  if (!isWhiteSpace(next)) {
    return readMessage(ReadResult::NotNumber);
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

bool appendSolution(void* context, const Solution& solution) {
  static_cast<std::vector<Solution>*>(context)->push_back(solution);
  return true;
}

void appendLine(std::string& lines, const Solution& solution) {
  char line[SolutionLineCapacity];
  lines.append(line, formatSolution(line, solution));
}

// The buffers stay from card to card, so that a card costs no allocation
// once one as large has been solved.
std::string moreLines(Card card, double margin, bool pairs, bool ways, int (&counts)[3]) {
  static std::vector<Solution> solutions;
  static std::vector<std::size_t> firstOfWay;
  static std::vector<int> linesOfWay;
  solutions.clear();
  std::string lines;
  if (ways) {
    findSolutions(card, margin, SolutionSink{appendSolution, &solutions});
  } else {
    lines = solutionLines(card, margin, counts[0]);
  }
  const std::size_t consoleLines = solutions.size();
  if (pairs) {
    searchPairs(card, margin, SolutionSink{appendSolution, &solutions});
  }
  if (!ways) {
    for (const Solution& solution : solutions) {
      appendLine(lines, solution);
    }
    counts[1] = static_cast<int>(solutions.size());
    return lines;
  }
  counts[0] = static_cast<int>(consoleLines);
  counts[1] = static_cast<int>(solutions.size() - consoleLines);
  firstOfWay.resize(solutions.size());
  groupWays(solutions.data(), solutions.size(), firstOfWay.data());
  linesOfWay.assign(solutions.size(), 0);
  for (std::size_t first : firstOfWay) {
    ++linesOfWay[first];
  }
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    if (firstOfWay[i] == i) {
      char number[16];
      lines.append(number,
                   static_cast<std::size_t>(
                       std::to_chars(number, number + sizeof number, linesOfWay[i]).ptr - number));
      lines += '\t';
      appendLine(lines, solutions[i]);
      ++counts[2];
    }
  }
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

const char* card24SolveMore(double a, double b, double c, double d, double margin, int pairs,
                            int ways, int* counts) {
  static std::string lines;
  int found[3] = {0, 0, 0};
  lines = card24::moreLines({a, b, c, d}, margin, pairs != 0, ways != 0, found);
  for (int i = 0; i < 3; ++i) {
    counts[i] = found[i];
  }
  return lines.c_str();
}

const char* card24Hint(double a, double b, double c, double d, double margin, int* count) {
  static std::string lines;
  const card24::Hint hint = card24::hintOf({a, b, c, d}, margin);
  lines.clear();
  for (int i = 0; i < hint.count; ++i) {
    lines.append(hint.line[i].text, hint.line[i].length);
    lines += '\n';
  }
  *count = hint.count;
  return lines.c_str();
}

const char* card24CountLine(int count) {
  static char line[card24::CountLineCapacity + 1];
  line[card24::formatCountLine(line, count)] = '\0';
  return line;
}

int card24MarginReach(double margin) {
  switch (card24::marginReach(margin)) {
    case card24::MarginReach::SomeValues:
      return 0;
    case card24::MarginReach::NotPositive:
      return 1;
    case card24::MarginReach::TooSmall:
      return 2;
  }
  return 0;
}

const char* card24CheckAnswer(const char* text, std::size_t length, double a, double b, double c,
                              double d, double margin, int* right) {
  static char sentence[card24::AnswerSentenceCapacity];
  const card24::AnswerVerdict verdict = card24::judgeAnswer(text, length, {a, b, c, d}, margin);
  *right = verdict.fault == card24::AnswerFault::None ? 1 : 0;
  card24::writeAnswerSentence(sentence, verdict);
  return sentence;
}

}  // extern "C"

// The play's tiles (play/tiles.h). card24Combine(leftValue, left,
// leftLength, code, rightValue, right, rightLength) makes one tile of two:
// each operand is its value and its form, length bytes of text as
// readTileForm() reads it, and code is the operator's (solver/operators.h).
// It gives the new tile's JSON object, or {"refused": sentence} for a
// division by zero or an operand whose form does not read; the text stays
// valid until the next call.
#include "play/tiles.h"
#include "solver/operators.h"

extern "C" const char* card24Combine(double leftValue, const char* left, std::size_t leftLength,
                                     int code, double rightValue, const char* right,
                                     std::size_t rightLength) {
  static std::string record;
  card24::Tile x{};
  card24::Tile y{};
  if (code < 0 || code >= card24::OperatorCount ||
      !card24::readTileForm(leftValue, left, leftLength, x) ||
      !card24::readTileForm(rightValue, right, rightLength, y)) {
    record = card24::refusalRecord("These tiles are not of this page.");
    return record.c_str();
  }
  const card24::Combined combined = card24::combineTiles(x, code, y);
  record =
      combined.refused ? card24::refusalRecord(combined.reason) : card24::tileRecord(combined.tile);
  return record.c_str();
}
