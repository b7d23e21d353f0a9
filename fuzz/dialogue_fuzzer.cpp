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
//   lines in one of the four shapes, a count that is the number of lines,
//   the question and the separator; it ends after the separator with
//   status 0, or at a prompt with a line end and status 1; every message
//   is one of the dialogue's.
#include "dialogue/dialogue.h"
#include "platform/system_io.h"
#include "support/dialogue_texts.h"
#include "support/memory_system.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using card24_test::countLine;
using card24_test::InputEnded;
using card24_test::MarginPrompt;
using card24_test::NumbersPrompt;
using card24_test::Question;
using card24_test::Separator;
using card24_test::Title;

const std::string CardAgain = "type the four numbers of the card again\n";
const std::string MarginAgain = "type the margin again\n";

// The dialogue's output is kept up to here; beyond, its writes fail, as a
// full device's do, so that no input costs more than this.
constexpr std::size_t OutputLimit = 1 << 20;

struct Run {
  int status;
  std::string out;
  std::string err;
};

Run runDialogue(const std::string& input, int error, std::size_t piece) {
  card24_test::MemorySystem system(input, error);
  system.piece = piece;
  system.outputLimit = OutputLimit;
  card24::ConsoleReader in{card24::StandardInput};
  card24::ConsoleWriter out{card24::StandardOutput};
  card24::ConsoleWriter errors{card24::StandardError};
  const int status = card24::runDialogue(in, out, errors);
  if ((status != 0 && status != 1) || system.readsAfterTheEnd() != 0) {
    std::abort();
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

bool isNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '+' || c == '-';
}

// Whether line, without its line end, is in form, a shape whose # stands
// for a number as the line writes it and whose o for an operator.
bool matches(const std::string& line, const char* form) {
  std::size_t at = 0;
  for (; *form != '\0'; ++form) {
    if (*form == '#') {
      const std::size_t start = at;
      while (at < line.size() && isNumberCharacter(line[at])) {
        ++at;
      }
      if (at == start || line.find_first_of("0123456789", start) >= at) {
        return false;
      }
    } else if (*form == 'o') {
      if (at == line.size() || std::strchr("+-*/", line[at]) == nullptr) {
        return false;
      }
      ++at;
    } else if (at == line.size() || line[at++] != *form) {
      return false;
    }
  }
  return at == line.size();
}

bool isSolutionLine(const std::string& line) {
  return matches(line, "((# o #) o #) o # = #") || matches(line, "(# o (# o #)) o # = #") ||
         matches(line, "# o ((# o #) o #) = #") || matches(line, "# o (# o (# o #)) = #");
}

// Takes the solution lines and the summary line with its count after them;
// whether the count is that of the lines.
bool takeLinesAndCount(Text& out) {
  int lines = 0;
  for (;;) {
    const std::size_t end = out.text.find('\n', out.at);
    if (end == std::string::npos) {
      return false;
    }
    const std::string line = out.text.substr(out.at, end - out.at);
    out.at = end + 1;
    if (line.empty()) {
      break;
    }
    if (!isSolutionLine(line)) {
      return false;
    }
    ++lines;
  }
  return out.take(countLine(lines));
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

// Whether err holds only the dialogue's messages, each on a line of its own.
bool messagesInForm(const std::string& err) {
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
    if (!text.take("card24: ")) {
      return false;
    }
    bool known = false;
    for (const std::string& message : messages) {
      known = known || text.take(message);
    }
    if (!known) {
      return false;
    }
  }
  return true;
}

// Whether the run's output and messages have the dialogue's form and end as
// its status says.
bool inForm(const Run& run) {
  if (!messagesInForm(run.err)) {
    return false;
  }
  if (run.err.find("card24: cannot write standard output: ") != std::string::npos) {
    // Cut where the output filled up: the run stopped there.
    return run.status == 1 && run.out.size() == OutputLimit;
  }
  const bool inputEnded = run.err.find(InputEnded) != std::string::npos ||
                          run.err.find("card24: cannot read standard input: ") != std::string::npos;
  // A prompt that the input ended at, with the line end that ends its line.
  const auto endsAtPrompt = [&](const Text& out) {
    return out.text.size() == out.at + 1 && out.text[out.at] == '\n' && run.status == 1 &&
           inputEnded;
  };
  Text out{run.out};
  if (!out.take(Title)) {
    return false;
  }
  int cardsAskedAgain = 0;
  int marginsAskedAgain = 0;
  bool ended = false;
  while (!ended) {
    const int numberPrompts = out.takeEach(NumbersPrompt);
    if (numberPrompts == 0) {
      return false;
    }
    cardsAskedAgain += numberPrompts - 1;
    if (endsAtPrompt(out)) {
      break;
    }
    const int marginPrompts = out.takeEach(MarginPrompt);
    if (marginPrompts == 0) {
      return false;
    }
    marginsAskedAgain += marginPrompts - 1;
    if (endsAtPrompt(out)) {
      break;
    }
    if (!(out.take("\n") && takeLinesAndCount(out) && out.takeEach(Question) > 0)) {
      return false;
    }
    if (endsAtPrompt(out)) {
      break;
    }
    if (!out.take(Separator)) {
      return false;
    }
    ended = out.atEnd();
    if (ended && run.status != 0) {
      return false;
    }
  }
  // A bad number that the end of the input cuts off is reported, and the
  // run ends with no prompt to ask again: its message may be one more.
  const bool cardCutOff = endsWith(run.err, CardAgain + InputEnded);
  const bool marginCutOff = endsWith(run.err, MarginAgain + InputEnded);
  const int cards = count(run.err, CardAgain) - cardsAskedAgain;
  const int margins = count(run.err, MarginAgain) - marginsAskedAgain;
  return (cards == 0 || (cards == 1 && cardCutOff)) &&
         (margins == 0 || (margins == 1 && marginCutOff));
}

bool same(const Run& a, const Run& b) {
  return a.status == b.status && a.out == b.out && a.err == b.err;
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
  const Run whole = runDialogue(input, error, static_cast<std::size_t>(-1));
  if (!inForm(whole)) {
    std::abort();
  }
  const std::uint64_t hash = hashOf(input);
  const std::size_t bufferSize = sizeof card24::ConsoleReader{card24::StandardInput}.buffer;
  const std::size_t last = size == 0 ? 0 : (hash >> 32) % size % bufferSize;
  const std::string padded = std::string(bufferSize - 1 - last, ' ') + input;
  if (!same(runDialogue(input, error, 1), whole) ||
      !same(runDialogue(input, error, 2 + hash % 61), whole) ||
      !same(runDialogue(padded, error, static_cast<std::size_t>(-1)), whole)) {
    std::abort();
  }
  return 0;
}
