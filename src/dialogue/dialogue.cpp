#include "dialogue/dialogue.h"

#include "dialogue/input.h"
#include "solver/search.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace card24 {
namespace {

const char Title[] = "card24 - every way to make 24 from the four numbers of a card";
const char NumbersPrompt[] = "Enter the four numbers on the 24 card (in decimal form):\n";
const char MarginPrompt[] = "\nEnter a margin of error: ";
const char Question[] = "Another 24 card? (y=yes, n=no) ";
const char Separator[] = "--------------------------------------------------------";

enum class Step { Done, InputEnded, OutputFailed };

void endLine() {
  std::cout << '\n' << std::flush;
}

// Flushes what is still waiting, such as a prompt. Once standard output has
// failed every later insertion is a no-op, so errno still tells why.
bool flushOutput() {
  if (!std::cout) {
    return false;
  }
  errno = 0;
  return static_cast<bool>(std::cout.flush());
}

int stop(Step step) {
  if (step == Step::InputEnded) {
    endLine();
    std::cerr << "card24: input ended before the answer n\n";
  } else {
    const int error = errno;
    std::cerr << "card24: cannot write standard output: "
              << (error != 0 ? std::strerror(error) : "write error") << '\n';
  }
  return 1;
}

// Writes the prompt and reads count numbers, as often as the text typed is
// not a number.
Step askNumbers(const char* prompt, double* const values[], int count, const char* again) {
  for (;;) {
    std::cout << prompt;
    if (!flushOutput()) {
      return Step::OutputFailed;
    }
    ReadResult result = ReadResult::Read;
    for (int i = 0; i < count && result == ReadResult::Read; ++i) {
      result = readNumber(std::cin, *values[i]);
    }
    switch (result) {
      case ReadResult::Read:
        return Step::Done;
      case ReadResult::Ended:
        return Step::InputEnded;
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
    if (readAnswer(std::cin, answer) == ReadResult::Ended) {
      return Step::InputEnded;
    }
    if (answer == 'y' || answer == 'n') {
      return Step::Done;
    }
  }
}

}  // namespace

int runDialogue() {
  Card card{};
  double margin = 0.0;
  int solutionCount = 0;
  char answer = 0;
  double* const cardNumbers[] = {&card.first, &card.second, &card.third, &card.fourth};
  double* const marginNumber[] = {&margin};

  std::cout << Title;
  endLine();
  endLine();
  for (;;) {
    solutionCount = 0;
    Step step =
        askNumbers(NumbersPrompt, cardNumbers, 4, "type the four numbers of the card again");
    if (step == Step::Done) {
      step = askNumbers(MarginPrompt, marginNumber, 1, "type the margin again");
    }
    if (step != Step::Done) {
      return stop(step);
    }
    endLine();
    searchCard(card, margin, solutionCount);
    endLine();
    std::cout << solutionCount << " solutions were found.";
    endLine();
    endLine();
    step = askAnother(answer);
    if (step != Step::Done) {
      return stop(step);
    }
    endLine();
    std::cout << Separator;
    endLine();
    if (!flushOutput()) {
      return stop(Step::OutputFailed);
    }
    if (answer == 'n') {
      return 0;
    }
  }
}

}  // namespace card24
