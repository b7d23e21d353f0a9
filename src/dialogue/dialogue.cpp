#include "dialogue/dialogue.h"

#include "dialogue/console_lines.h"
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

Step stepAfter(ReadResult result) {
  return result == ReadResult::Failed ? Step::InputFailed : Step::InputEnded;
}

void endLine() {
  std::cout << '\n' << std::flush;
}

// Flushes what is still waiting, such as a prompt.
bool flushOutput() {
  return std::cout && std::cout.flush();
}

int errorOf(const int* error) {
  return error != nullptr ? *error : 0;
}

const char* reason(int error, const char* unknown) {
  return error != 0 ? std::strerror(error) : unknown;
}

int stop(Step step, StreamErrors errors) {
  const int inputError = errorOf(errors.input);
  if (step == Step::OutputFailed) {
    std::cerr << "card24: cannot write standard output: "
              << reason(errorOf(errors.output), "write error") << '\n';
    return 1;
  }
  // The line of the prompt that was waiting is ended, as the user's Enter
  // would have ended it.
  endLine();
  if (step == Step::InputFailed || inputError != 0) {
    std::cerr << "card24: cannot read standard input: " << reason(inputError, "read error") << '\n';
  } else {
    std::cerr << "card24: input ended before the answer n\n";
  }
  return 1;
}

// Writes the prompt and reads count numbers, as often as the text typed is
// not a number.
Step askNumbers(const char* prompt, double* const values[], int count, const char* again,
                const int* inputError) {
  for (;;) {
    std::cout << prompt;
    if (!flushOutput()) {
      return Step::OutputFailed;
    }
    ReadResult result = ReadResult::Read;
    for (int i = 0; i < count && result == ReadResult::Read; ++i) {
      result = readNumber(std::cin, *values[i]);
    }
    // A read that failed right after the last character of a number may
    // have cut it short: what the number would have been is not known.
    if (result == ReadResult::Read && errorOf(inputError) != 0) {
      return Step::InputFailed;
    }
    switch (result) {
      case ReadResult::Read:
        return Step::Done;
      case ReadResult::Ended:
      case ReadResult::Failed:
        return stepAfter(result);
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
Step askAnother(char& answer) {
  for (;;) {
    std::cout << Question;
    if (!flushOutput()) {
      return Step::OutputFailed;
    }
    const ReadResult result = readAnswer(std::cin, answer);
    if (result != ReadResult::Read) {
      return stepAfter(result);
    }
    if (answer == 'y' || answer == 'n') {
      return Step::Done;
    }
  }
}

}  // namespace

int runDialogue(StreamErrors errors) {
  Card card{};
  double margin = 0.0;
  char answer = 0;
  double* const cardNumbers[] = {&card.first, &card.second, &card.third, &card.fourth};
  double* const marginNumber[] = {&margin};

  std::cout << Title;
  endLine();
  endLine();
  for (;;) {
    int solutionCount = 0;
    Step step = askNumbers(NumbersPrompt, cardNumbers, 4, "type the four numbers of the card again",
                           errors.input);
    if (step == Step::Done) {
      step = askNumbers(MarginPrompt, marginNumber, 1, "type the margin again", errors.input);
    }
    if (step != Step::Done) {
      return stop(step, errors);
    }
    endLine();
    searchCard(card, margin, solutionCount, consoleLines());
    endLine();
    std::cout << solutionCount << " solutions were found.";
    endLine();
    endLine();
    step = askAnother(answer);
    if (step != Step::Done) {
      return stop(step, errors);
    }
    endLine();
    std::cout << Separator;
    endLine();
    if (!flushOutput()) {
      return stop(Step::OutputFailed, errors);
    }
    if (answer == 'n') {
      return 0;
    }
  }
}

}  // namespace card24
