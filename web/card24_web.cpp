// The functions the page calls, exported to its script under these C names;
// web/module_calls.js wraps them, and the page calls nothing else. Each
// text given back stays valid until the next call of the same function.
//
// card24ReadField(text, length, value) reads the text of one field, its
// length bytes of UTF-8 with any NUL among them, as the console reads a
// number (reading/number_reader.h) and gives "" with the number in *value,
// or the field's message: the console's (reading/read_message.h), and for
// the page's own cases "type a number" (nothing but blanks) and "one
// number to a field".
//
// card24ViewCard(a, b, c, d, margin) searches the card once and gives its
// record (play/card_view.h) as one JSON object: everything the page shows
// of the card, its lines and every sentence about it.
//
// card24CardLevel(a, b, c, d, margin) gives the card's level alone, "easy",
// "medium", "hard" or "" (play/levels.h), as its record would: for drawing
// cards until one has the level asked for, without writing their records.
//
// card24CheckAnswer(text, length, a, b, c, d, margin) judges the player's
// own answer, length bytes of UTF-8 with any NUL among them, for the card
// and the margin (play/answer.h), and gives one JSON object: "right",
// whether the search would count it; "verdict", the sentence; "mark",
// null or the place in the text to mark, [from, to) in characters from 0.
//
// card24Combine(leftValue, left, leftLength, code, rightValue, right,
// rightLength) makes one of the play's tiles of two (play/tiles.h): each
// operand is its value and its form, length bytes of text as readTileForm()
// reads it, and code is the operator's (solver/operators.h). It gives the
// new tile as one JSON object (play/record_json.h), or {"refused":
// sentence} for a division by zero or an operand whose form does not read.
#include "play/answer.h"
#include "play/card_view.h"
#include "play/record_json.h"
#include "reading/number_reader.h"
#include "reading/read_message.h"
#include "reading/text_source.h"
#include "solver/operators.h"

#include <cstddef>
#include <string>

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

}  // namespace
}  // namespace card24

extern "C" {

// The length comes with the text, so that a NUL typed or linked into a field
// is a character that the reader sees, as the console sees it, and not the
// end of the field.
const char* card24ReadField(const char* text, std::size_t length, double* value) {
  return card24::fieldMessage(std::string(text, length), *value);
}

const char* card24ViewCard(double a, double b, double c, double d, double margin) {
  static std::string record;
  record = card24::recordJson(card24::viewCard({a, b, c, d}, margin));
  return record.c_str();
}

const char* card24CardLevel(double a, double b, double c, double d, double margin) {
  return card24::levelName(card24::levelOfCard({a, b, c, d}, margin).level);
}

const char* card24CheckAnswer(const char* text, std::size_t length, double a, double b, double c,
                              double d, double margin) {
  static std::string judged;
  const card24::AnswerVerdict verdict = card24::judgeAnswer(text, length, {a, b, c, d}, margin);
  char sentence[card24::AnswerSentenceCapacity];
  card24::writeAnswerSentence(sentence, verdict);
  std::size_t mark[2];
  const bool marked = card24::answerMark(verdict, mark[0], mark[1]);
  judged = card24::verdictJson(verdict.fault == card24::AnswerFault::None, sentence,
                               marked ? mark : nullptr);
  return judged.c_str();
}

const char* card24Combine(double leftValue, const char* left, std::size_t leftLength, int code,
                          double rightValue, const char* right, std::size_t rightLength) {
  static std::string record;
  card24::Tile x{};
  card24::Tile y{};
  if (code < 0 || code >= card24::OperatorCount ||
      !card24::readTileForm(leftValue, left, leftLength, x) ||
      !card24::readTileForm(rightValue, right, rightLength, y)) {
    record = card24::refusalJson("These tiles are not of this page.");
    return record.c_str();
  }
  const card24::Combined combined = card24::combineTiles(x, code, y);
  record =
      combined.refused ? card24::refusalJson(combined.reason) : card24::tileJson(combined.tile);
  return record.c_str();
}

}  // extern "C"
