// Arbitrary bytes as standard input to the whole dialogue, in memory. The
// input's length picks how it ends: at its end, or with a read error.
// Beyond what the sanitizers catch, every run must keep these properties,
// so that wrong output is found as a crash is:
// - it ends with status 0 or 1, and reads nothing after the end;
// - the same input in reads of 1 byte, in reads of a size that the input
//   picks, and padded with blanks in front so that a byte that the input
//   picks is the last of the reader's full buffer, writes the same bytes to
//   both descriptors, with the same status, as the input read whole;
// - what it writes has the dialogue's form: the title, then card after
//   card the prompts, each asked again once for each message that says so
//   (but for a bad number that the end of the input cuts off), solution
//   lines, a count that is the number of lines, the question and the
//   separator; it ends after the separator with status 0, or at a prompt
//   with a line end and status 1; every message is one of the dialogue's;
// - each solution line is one of the four shapes over the numbers of the
//   card it follows, each once, written as lines write numbers, and its
//   value, computed here from the numbers as this fuzzer reads them from
//   the input, lies strictly within that card's margin of 24 and is
//   written after the equals sign.
// Where a property fails, the fuzzer says which on standard error, then
// aborts.
#include "dialogue/dialogue.h"
#include "platform/system_io.h"
#include "support/dialogue_texts.h"
#include "support/memory_system.h"
#include "support/reference_read.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using card24::ReadResult;
using card24_test::countLine;
using card24_test::InputEnded;
using card24_test::MarginPrompt;
using card24_test::NumbersPrompt;
using card24_test::Question;
using card24_test::Separator;
using card24_test::Title;

const std::string CardAgain = "type the four numbers of the card again\n";
const std::string MarginAgain = "type the margin again\n";

constexpr double TwentyFour = 24.0;

// The dialogue's output is kept up to here; beyond, its writes fail, as a
// full device's do, so that no input costs more than this.
constexpr std::size_t OutputLimit = 1 << 20;

struct Run {
  int status;
  std::string out;
  std::string err;
};

[[noreturn]] void failWith(const std::string& why) {
  std::fprintf(stderr, "dialogue_fuzzer: %s\n", why.c_str());
  std::abort();
}

Run dialogueRun(const std::string& input, int error, std::size_t piece) {
  card24_test::MemorySystem system(input, error);
  system.piece = piece;
  system.outputLimit = OutputLimit;
  card24::ConsoleReader in{card24::StandardInput};
  card24::ConsoleWriter out{card24::StandardOutput};
  card24::ConsoleWriter errors{card24::StandardError};
  const int status = card24::runDialogue(in, out, errors);
  if (status != 0 && status != 1) {
    failWith("the dialogue ended with status " + std::to_string(status) + ", not 0 or 1");
  }
  if (system.readsAfterTheEnd() != 0) {
    failWith("the dialogue read " + std::to_string(system.readsAfterTheEnd()) +
             " times after the end of its input");
  }
  return {status, system.out(), system.err()};
}

// The text from at, taken piece by piece.
struct Text {
  const std::string& text;
  std::size_t at = 0;

  bool take(const std::string& part) {
    if (text.compare(at, part.size(), part) != 0) {
      return false;
    }
    at += part.size();
    return true;
  }
  // Takes part as often as it comes; gives how often.
  int takeEach(const std::string& part) {
    int times = 0;
    while (take(part)) {
      ++times;
    }
    return times;
  }
  bool atEnd() const { return at == text.size(); }
};

// A card and its margin as the fuzzer reads them from the input itself, with
// the reference reader (the stream's own extraction, as the number fuzzer
// holds the program's reader to it), so that a line is checked against the
// numbers typed and not against what the program made of them.
struct TypedCard {
  double number[4];
  double margin;
};

// One number as the dialogue reads it: a number that runs to the end of an
// input that ends with a read error may have been cut short, and is not
// taken.
ReadResult readTyped(std::istringstream& in, int error, double& value) {
  const ReadResult result = card24_test::referenceRead(in, value);
  return result == ReadResult::Read && error != 0 && in.eof() ? ReadResult::Ended : result;
}

// Reads count numbers into values, as often as one of them is no number;
// false where the input ends first.
bool readTypedNumbers(std::istringstream& in, int error, double* values, int count) {
  for (;;) {
    ReadResult result = ReadResult::Read;
    for (int i = 0; i < count && result == ReadResult::Read; ++i) {
      result = readTyped(in, error, values[i]);
    }
    if (result == ReadResult::Read) {
      return true;
    }
    if (result == ReadResult::Ended) {
      return false;
    }
  }
}

// The cards that the dialogue solves for input, in turn: each with its
// margin, then answers up to a y or an n, which is one character other than
// white space, of either case.
std::vector<TypedCard> typedCards(const std::string& input, int error) {
  std::vector<TypedCard> cards;
  std::istringstream in(input);
  for (;;) {
    TypedCard card{};
    if (!readTypedNumbers(in, error, card.number, 4) ||
        !readTypedNumbers(in, error, &card.margin, 1)) {
      return cards;
    }
    cards.push_back(card);
    char answer = 0;
    do {
      if (!(in >> answer)) {
        return cards;
      }
      answer = static_cast<char>(answer >= 'A' && answer <= 'Z' ? answer - 'A' + 'a' : answer);
    } while (answer != 'y' && answer != 'n');
    if (answer == 'n') {
      return cards;
    }
  }
}

// A number as a solution line writes it: %g, with a zero of either sign 0.
std::string lineText(double x) {
  if (x == 0.0) {
    return "0";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

double applySymbol(char symbol, double x, double y) {
  switch (symbol) {
    case '+':
      return x + y;
    case '-':
      return x - y;
    case '*':
      return x * y;
    default:
      return x / y;
  }
}

// The value of a shape, each step one double operation, as the manual
// brackets it.
double valueOf(int shape, const double (&n)[4], const char (&o)[3]) {
  switch (shape) {
    case 1:
      return applySymbol(o[2], applySymbol(o[1], applySymbol(o[0], n[0], n[1]), n[2]), n[3]);
    case 2:
      return applySymbol(o[2], applySymbol(o[0], n[0], applySymbol(o[1], n[1], n[2])), n[3]);
    case 3:
      return applySymbol(o[0], n[0], applySymbol(o[2], applySymbol(o[1], n[1], n[2]), n[3]));
    default:
      return applySymbol(o[0], n[0], applySymbol(o[1], n[1], applySymbol(o[2], n[2], n[3])));
  }
}

// A solution line taken apart: its shape (1 to 4, 0 where it is in none),
// the texts of its four numbers, its operators and the text of its value.
struct LineParts {
  int shape = 0;
  std::string number[4];
  char symbol[3] = {};
  std::string value;
};

bool isNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '+' || c == '-';
}

// Whether line, without its line end, is in form, a shape whose # stands
// for a number as the line writes it and whose o for an operator; the
// numbers and operators go into parts in reading order, the value last.
bool matches(const std::string& line, const char* form, LineParts& parts) {
  std::size_t at = 0;
  int numbers = 0;
  int symbols = 0;
  for (; *form != '\0'; ++form) {
    if (*form == '#') {
      const std::size_t start = at;
      while (at < line.size() && isNumberCharacter(line[at])) {
        ++at;
      }
      if (at == start || line.find_first_of("0123456789", start) >= at) {
        return false;
      }
      (numbers < 4 ? parts.number[numbers] : parts.value) = line.substr(start, at - start);
      ++numbers;
    } else if (*form == 'o') {
      if (at == line.size() || std::strchr("+-*/", line[at]) == nullptr) {
        return false;
      }
      parts.symbol[symbols++] = line[at++];
    } else if (at == line.size() || line[at++] != *form) {
      return false;
    }
  }
  return at == line.size();
}

LineParts partsOf(const std::string& line) {
  static const char* const forms[] = {"((# o #) o #) o # = #", "(# o (# o #)) o # = #",
                                      "# o ((# o #) o #) = #", "# o (# o (# o #)) = #"};
  for (int shape = 1; shape <= 4; ++shape) {
    LineParts parts;
    if (matches(line, forms[shape - 1], parts)) {
      parts.shape = shape;
      return parts;
    }
  }
  return {};
}

// A card with its numbers as lines write them, formatted once for all its
// lines.
struct CardTexts {
  const TypedCard& card;
  std::string number[4];
};

CardTexts textsOf(const TypedCard& card) {
  return {card,
          {lineText(card.number[0]), lineText(card.number[1]), lineText(card.number[2]),
           lineText(card.number[3])}};
}

// What is wrong with line, said with the card in full.
std::string lineFaultText(const std::string& line, const TypedCard& card, const std::string& what) {
  std::string text = "the line \"" + line + "\" of the card";
  for (const double x : card.number) {
    char number[32];
    std::snprintf(number, sizeof number, " %.17g", x);
    text += number;
  }
  char margin[48];
  std::snprintf(margin, sizeof margin, " at the margin %.17g", card.margin);
  return text + margin + what;
}

// Why line is no solution of the card, or "" where it is one: it must be
// one of the four shapes over the card's numbers, each once, as lines write
// them; and of the orders of the card's numbers that read as its numbers
// (more than one where two numbers read alike), one must give a value
// strictly within the margin of 24, written as the line writes it.
std::string lineFault(const std::string& line, const CardTexts& texts) {
  const TypedCard& card = texts.card;
  const LineParts parts = partsOf(line);
  if (parts.shape == 0) {
    return lineFaultText(line, card, " is in none of the four shapes");
  }
  int order[4] = {0, 1, 2, 3};
  bool theNumbers = false;
  bool inMargin = false;
  std::string values;
  do {
    bool same = true;
    for (int i = 0; i < 4; ++i) {
      same = same && texts.number[order[i]] == parts.number[i];
    }
    if (!same) {
      continue;
    }
    theNumbers = true;
    const double n[4] = {card.number[order[0]], card.number[order[1]], card.number[order[2]],
                         card.number[order[3]]};
    const double value = valueOf(parts.shape, n, parts.symbol);
    const bool hits = TwentyFour - card.margin < value && value < TwentyFour + card.margin;
    inMargin = inMargin || hits;
    if (hits && lineText(value) == parts.value) {
      return "";
    }
    values += " " + lineText(value);
  } while (std::next_permutation(order, order + 4));
  if (!theNumbers) {
    return lineFaultText(line, card, ": its numbers are not the card's, each once");
  }
  if (!inMargin) {
    return lineFaultText(
        line, card,
        ": its value, from the numbers typed, is not strictly within the margin of 24:" + values);
  }
  return lineFaultText(line, card, ": its value is written " + parts.value + ", not" + values);
}

// Takes the solution lines of card and the summary line with its count
// after them; why they are wrong, or "".
std::string linesAndCountFault(Text& out, const TypedCard& card) {
  const CardTexts texts = textsOf(card);
  int lines = 0;
  for (;;) {
    const std::size_t end = out.text.find('\n', out.at);
    if (end == std::string::npos) {
      return "the solution lines do not end";
    }
    const std::string line = out.text.substr(out.at, end - out.at);
    out.at = end + 1;
    if (line.empty()) {
      break;
    }
    const std::string fault = lineFault(line, texts);
    if (!fault.empty()) {
      return fault;
    }
    ++lines;
  }
  if (!out.take(countLine(lines))) {
    return "the count line after " + std::to_string(lines) + " solution lines is not " +
           countLine(lines);
  }
  return "";
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int count(const std::string& text, const std::string& part) {
  int times = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size())) {
    ++times;
  }
  return times;
}

// Why err holds other than the dialogue's messages, each on a line of its
// own, or "".
std::string messagesFault(const std::string& err) {
  static const std::string messages[] = {
      "not a number: " + CardAgain,
      "not a number: " + MarginAgain,
      "number too large for a double: " + CardAgain,
      "number too large for a double: " + MarginAgain,
      "input ended before the answer n\n",
      "cannot read standard input: " + std::string(std::strerror(EIO)) + "\n",
      "cannot write standard output: " + std::string(std::strerror(ENOSPC)) + "\n",
  };
  Text text{err};
  while (!text.atEnd()) {
    const std::size_t at = text.at;
    bool known = false;
    if (text.take("card24: ")) {
      for (const std::string& message : messages) {
        known = known || text.take(message);
      }
    }
    if (!known) {
      return "standard error holds other than the dialogue's messages: \"" + err.substr(at, 80) +
             "\"";
    }
  }
  return "";
}

// Where the output has come in the run, card by card.
struct Progress {
  Text out;
  std::size_t cards = 0;  // the cards solved so far
  int cardsAskedAgain = 0;
  int marginsAskedAgain = 0;
  bool ended = false;
};

// Takes one card's part of the output: its prompts, its lines and count,
// the question and the separator, or up to the prompt where the input
// ended; why it is out of form, or "".
std::string cardPartFault(Progress& progress, const Run& run, bool inputEnded,
                          const std::vector<TypedCard>& cards) {
  Text& out = progress.out;
  // A prompt that the input ended at, with the line end that ends its line.
  const auto endsAtPrompt = [&] {
    progress.ended =
        out.text.size() == out.at + 1 && out.text[out.at] == '\n' && run.status == 1 && inputEnded;
    return progress.ended;
  };
  const int numberPrompts = out.takeEach(NumbersPrompt);
  if (numberPrompts == 0) {
    return "no prompt for the numbers of card " + std::to_string(progress.cards + 1);
  }
  progress.cardsAskedAgain += numberPrompts - 1;
  if (endsAtPrompt()) {
    return "";
  }
  const int marginPrompts = out.takeEach(MarginPrompt);
  if (marginPrompts == 0) {
    return "no prompt for the margin of card " + std::to_string(progress.cards + 1);
  }
  progress.marginsAskedAgain += marginPrompts - 1;
  if (endsAtPrompt()) {
    return "";
  }
  if (progress.cards == cards.size()) {
    return "the dialogue solves card " + std::to_string(progress.cards + 1) +
           ", where the input holds " + std::to_string(cards.size());
  }
  if (!out.take("\n")) {
    return "no empty line before the solution lines";
  }
  const std::string fault = linesAndCountFault(out, cards[progress.cards++]);
  if (!fault.empty()) {
    return fault;
  }
  if (out.takeEach(Question) == 0) {
    return "no question after the count";
  }
  if (endsAtPrompt()) {
    return "";
  }
  if (!out.take(Separator)) {
    return "no separator after the answer";
  }
  progress.ended = out.atEnd();
  return progress.ended && run.status != 0 ? "a run that ends after the separator with status 1"
                                           : "";
}

// Why the run's output and messages do not have the dialogue's form, with
// solution lines of the cards typed, or do not end as its status says; ""
// where they do.
std::string formFault(const Run& run, const std::vector<TypedCard>& cards) {
  const std::string messages = messagesFault(run.err);
  if (!messages.empty()) {
    return messages;
  }
  if (run.err.find("card24: cannot write standard output: ") != std::string::npos) {
    // Cut where the output filled up: the run stopped there.
    return run.status == 1 && run.out.size() == OutputLimit
               ? ""
               : "a failed write, but not at the output's limit, or a status other than 1";
  }
  const bool inputEnded = run.err.find(InputEnded) != std::string::npos ||
                          run.err.find("card24: cannot read standard input: ") != std::string::npos;
  Progress progress{Text{run.out}};
  if (!progress.out.take(Title)) {
    return "the output does not begin with the title";
  }
  while (!progress.ended) {
    const std::string fault = cardPartFault(progress, run, inputEnded, cards);
    if (!fault.empty()) {
      return fault;
    }
  }
  // A bad number that the end of the input cuts off is reported, and the
  // run ends with no prompt to ask again: its message may be one more.
  const bool cardCutOff = endsWith(run.err, CardAgain + InputEnded);
  const bool marginCutOff = endsWith(run.err, MarginAgain + InputEnded);
  const int cardMessages = count(run.err, CardAgain);
  const int marginMessages = count(run.err, MarginAgain);
  const int cardsAgain = cardMessages - progress.cardsAskedAgain;
  const int marginsAgain = marginMessages - progress.marginsAskedAgain;
  if (!(cardsAgain == 0 || (cardsAgain == 1 && cardCutOff))) {
    return "the numbers are asked for again " + std::to_string(progress.cardsAskedAgain) +
           " times after " + std::to_string(cardMessages) + " messages that say so";
  }
  if (!(marginsAgain == 0 || (marginsAgain == 1 && marginCutOff))) {
    return "the margin is asked for again " + std::to_string(progress.marginsAskedAgain) +
           " times after " + std::to_string(marginMessages) + " messages that say so";
  }
  return "";
}

// Why two runs of one input differ, or "".
std::string differenceOf(const Run& run, const Run& whole, const std::string& how) {
  if (run.status != whole.status) {
    return how + ": status " + std::to_string(run.status) + ", read whole " +
           std::to_string(whole.status);
  }
  if (run.out != whole.out) {
    return how + ": other bytes on standard output than read whole";
  }
  if (run.err != whole.err) {
    return how + ": other bytes on standard error than read whole";
  }
  return "";
}

// FNV-1a: the input picks its piece size and the byte that ends a buffer.
std::uint64_t hashOf(const std::string& input) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : input) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const int error = size % 2 == 1 ? EIO : 0;
  const Run whole = dialogueRun(input, error, static_cast<std::size_t>(-1));
  const std::string fault = formFault(whole, typedCards(input, error));
  if (!fault.empty()) {
    failWith(fault);
  }
  const std::uint64_t hash = hashOf(input);
  const std::size_t bufferSize = sizeof card24::ConsoleReader{card24::StandardInput}.buffer;
  const std::size_t last = size == 0 ? 0 : (hash >> 32) % size % bufferSize;
  const std::string padded = std::string(bufferSize - 1 - last, ' ') + input;
  const std::size_t pieces = 2 + hash % 61;
  for (const std::string& difference :
       {differenceOf(dialogueRun(input, error, 1), whole, "read a byte at a time"),
        differenceOf(dialogueRun(input, error, pieces), whole,
                     "read " + std::to_string(pieces) + " bytes at a time"),
        differenceOf(dialogueRun(padded, error, static_cast<std::size_t>(-1)), whole,
                     "behind blanks that make byte " + std::to_string(last) +
                         " the last of a full buffer")}) {
    if (!difference.empty()) {
      failWith(difference);
    }
  }
  return 0;
}
