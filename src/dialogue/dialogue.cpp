#include "dialogue/dialogue.h"

#include "dialogue/console_writer.h"
#include "dialogue/input.h"
#include "solver/search.h"

#include <cstring>
#include <iostream>

namespace card24 {
namespace {

const char Title[] = "card24 - every way to make 24 from the four numbers of a card";
const char NumbersPrompt[] = "Enter the four numbers on the 24 card (in decimal form):\n";
const char MarginPrompt[] = "\nEnter a margin of error: ";
const char Question[] = "Another 24 card? (y=yes, n=no) ";
const char Separator[] = "--------------------------------------------------------";

enum class Step { Done, InputEnded, InputFailed, OutputFailed };

// How a step of the dialogue ended, with the error of a failed read.
struct Outcome {
  Step step;
  int error;
};

Outcome outcomeOf(Reading read) {
  return {read.result == ReadResult::Failed ? Step::InputFailed : Step::InputEnded, read.error};
}

template <std::size_t Size>
bool append(ConsoleWriter& out, const char (&text)[Size]) {
  return append(out, text, Size - 1);
}

void endLine(ConsoleWriter& out) {
  append(out, "\n") && flush(out);
}

const char* reason(int error, const char* unknown) {
  return error != 0 ? std::strerror(error) : unknown;
}

int stop(Outcome outcome, ConsoleWriter& out, StreamErrors errors) {
  if (outcome.step == Step::OutputFailed) {
    const int error = errors.output != nullptr ? errors.output(*out.buffer) : 0;
    std::cerr << "card24: cannot write standard output: " << reason(error, "write error") << '\n';
    return 1;
  }
  // The line of the prompt that was waiting is ended, as the user's Enter
  // would have ended it.
  endLine(out);
  if (outcome.step == Step::InputFailed) {
    std::cerr << "card24: cannot read standard input: " << reason(outcome.error, "read error")
              << '\n';
  } else {
    std::cerr << "card24: input ended before the answer n\n";
  }
  return 1;
}

// Writes the prompt and reads count numbers, as often as the text typed is
// not a number.
template <std::size_t Size>
Outcome askNumbers(ConsoleWriter& out, const char (&prompt)[Size], double* const values[],
                   int count, const char* again, KeptError inputError) {
  for (;;) {
    if (!(append(out, prompt) && flush(out))) {
      return {Step::OutputFailed, 0};
    }
    Reading read{ReadResult::Read, 0};
    for (int i = 0; i < count && read.result == ReadResult::Read; ++i) {
      read = readNumber(std::cin, *values[i], inputError);
    }
    switch (read.result) {
      case ReadResult::Read:
        return {Step::Done, 0};
      case ReadResult::Ended:
      case ReadResult::Failed:
        return outcomeOf(read);
      case ReadResult::NotNumber:
        std::cerr << "card24: not a number: " << again << '\n';
        break;
      case ReadResult::TooLarge:
        std::cerr << "card24: number too large for a double: " << again << '\n';
        break;
    }
  }
}

// Asks the question until the answer is y or n.
Outcome askAnother(ConsoleWriter& out, char& answer, KeptError inputError) {
  for (;;) {
    if (!(append(out, Question) && flush(out))) {
      return {Step::OutputFailed, 0};
    }
    const Reading read = readAnswer(std::cin, answer, inputError);
    if (read.result != ReadResult::Read) {
      return outcomeOf(read);
    }
    if (answer == 'y' || answer == 'n') {
      return {Step::Done, 0};
    }
  }
}

int converse(ConsoleWriter& out, StreamErrors errors) {
  Card card{};
  double margin = 0.0;
  char answer = 0;
  double* const cardNumbers[] = {&card.first, &card.second, &card.third, &card.fourth};
  double* const marginNumber[] = {&margin};

  append(out, Title);
  endLine(out);
  endLine(out);
  for (;;) {
    int solutionCount = 0;
    Outcome outcome = askNumbers(out, NumbersPrompt, cardNumbers, 4,
                                 "type the four numbers of the card again", errors.input);
    if (outcome.step == Step::Done) {
      outcome =
          askNumbers(out, MarginPrompt, marginNumber, 1, "type the margin again", errors.input);
    }
    if (outcome.step != Step::Done) {
      return stop(outcome, out, errors);
    }
    endLine(out);
    searchCard(card, margin, solutionCount, solutionLines(out));
    endLine(out);
    appendCount(out, solutionCount);
    append(out, " solutions were found.");
    endLine(out);
    endLine(out);
    outcome = askAnother(out, answer, errors.input);
    if (outcome.step != Step::Done) {
      return stop(outcome, out, errors);
    }
    endLine(out);
    append(out, Separator);
    endLine(out);
    if (out.failed) {
      return stop({Step::OutputFailed, 0}, out, errors);
    }
    if (answer == 'n') {
      return 0;
    }
  }
}

}  // namespace

int runDialogue(StreamErrors errors) {
  ConsoleWriter out{std::cout.rdbuf(), std::cout.rdbuf() == nullptr};
  // The writer flushes before every read, so std::cin need not flush
  // std::cout first, which costs a stream flush for every number read.
  std::ostream* const tied = std::cin.tie(nullptr);
  const int status = converse(out, errors);
  std::cin.tie(tied);
  return status;
}

}  // namespace card24
