#include "dialogue/dialogue.h"

#include "reading/read_message.h"
#include "solver/count_line.h"
#include "solver/search.h"

#include <cstring>

namespace card24 {
namespace {

const char Title[] = "card24 - every way to make 24 from the four numbers of a card";
const char NumbersPrompt[] = "Enter the four numbers on the 24 card (in decimal form):\n";
const char MarginPrompt[] = "\nEnter a margin of error: ";
const char Question[] = "Another 24 card? (y=yes, n=no) ";
const char Separator[] = "--------------------------------------------------------";

enum class Stage { Done, InputEnded, OutputFailed };

// How a stage of the dialogue ended, with the error of a failed read or
// write (0 at the plain end of the input).
struct Outcome {
  Stage stage;
  int error;
};

template <std::size_t Size>
bool append(ConsoleWriter& out, const char (&text)[Size]) {
  return append(out, text, Size - 1);
}

bool appendText(ConsoleWriter& out, const char* text) {
  return append(out, text, std::strlen(text));
}

void endLine(ConsoleWriter& out) {
  append(out, "\n") && flush(out);
}

// Writes "card24: message", and ": detail" where there is a detail, to
// errors in one write.
void report(ConsoleWriter& errors, const char* message, const char* detail) {
  append(errors, "card24: ") && appendText(errors, message) &&
      (*detail == '\0' || (append(errors, ": ") && appendText(errors, detail))) &&
      append(errors, "\n") && flush(errors);
}

// The step after a prompt that could not be written.
Outcome outputFailed(const ConsoleWriter& out) {
  return {Stage::OutputFailed, out.error};
}

int stop(Outcome outcome, ConsoleWriter& out, ConsoleWriter& errors) {
  if (outcome.stage == Stage::OutputFailed) {
    report(errors, "cannot write standard output", std::strerror(outcome.error));
    return 1;
  }
  // The line of the prompt that was waiting is ended, as the user's Enter
  // would have ended it.
  endLine(out);
  if (outcome.error != 0) {
    report(errors, "cannot read standard input", std::strerror(outcome.error));
  } else {
    report(errors, "input ended before the answer n", "");
  }
  return 1;
}

// Writes the prompt and reads count numbers, as often as the text typed is
// not a number.
template <std::size_t Size>
Outcome askNumbers(ConsoleReader& in, ConsoleWriter& out, ConsoleWriter& errors,
                   const char (&prompt)[Size], double* const values[], int count,
                   const char* again) {
  for (;;) {
    if (!(append(out, prompt) && flush(out))) {
      return outputFailed(out);
    }
    ConsoleRead read{ReadResult::Read, 0, false};
    for (int i = 0; i < count && read.result == ReadResult::Read; ++i) {
      read = readConsoleNumber(in, *values[i]);
    }
    if (read.result == ReadResult::Read) {
      return {Stage::Done, 0};
    }
    if (read.result == ReadResult::Ended) {
      return {Stage::InputEnded, read.error};
    }
    // A number that does not read, in the words the web page uses too.
    report(errors, readMessage(read.result), again);
    // Reported as anywhere else, but there is nothing left to ask for it
    // again with: the run ends as at the end of the input.
    if (read.atEnd) {
      return {Stage::InputEnded, 0};
    }
  }
}

// Asks the question until the answer is y or n.
Outcome askAnother(ConsoleReader& in, ConsoleWriter& out, char& answer) {
  for (;;) {
    if (!(append(out, Question) && flush(out))) {
      return outputFailed(out);
    }
    const ConsoleRead read = readAnswer(in, answer);
    if (read.result != ReadResult::Read) {
      return {Stage::InputEnded, read.error};
    }
    if (answer == 'y' || answer == 'n') {
      return {Stage::Done, 0};
    }
  }
}

}  // namespace

int runDialogue(ConsoleReader& in, ConsoleWriter& out, ConsoleWriter& errors) {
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
    Outcome outcome = askNumbers(in, out, errors, NumbersPrompt, cardNumbers, 4,
                                 "type the four numbers of the card again");
    if (outcome.stage == Stage::Done) {
      outcome = askNumbers(in, out, errors, MarginPrompt, marginNumber, 1, "type the margin again");
    }
    if (outcome.stage != Stage::Done) {
      return stop(outcome, out, errors);
    }
    endLine(out);
    searchCard(card, margin, solutionCount, solutionLines(out));
    endLine(out);
    char countLine[CountLineCapacity];
    append(out, countLine, formatCountLine(countLine, solutionCount));
    endLine(out);
    endLine(out);
    outcome = askAnother(in, out, answer);
    if (outcome.stage != Stage::Done) {
      return stop(outcome, out, errors);
    }
    endLine(out);
    append(out, Separator);
    endLine(out);
    if (out.error != 0) {
      return stop(outputFailed(out), out, errors);
    }
    if (answer == 'n') {
      return 0;
    }
  }
}

}  // namespace card24
