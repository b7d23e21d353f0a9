#include "play/card_view.h"

#include "play/card_sentences.h"
#include "play/hint.h"
#include "play/levels.h"
#include "play/pairs.h"
#include "play/ways.h"
#include "solver/count_line.h"
#include "solver/search.h"
#include "solver/solution_line.h"
#include "solver/target.h"

#include <cstddef>
#include <map>

namespace card24 {
namespace {

bool keepSolution(void* context, const Solution& solution) {
  static_cast<std::vector<Solution>*>(context)->push_back(solution);
  return true;
}

// The line of a solution without its line end.
std::string lineOf(const Solution& solution) {
  char line[SolutionLineCapacity];
  return std::string(line, formatSolution(line, solution) - 1);
}

std::string cardNumbers(const Card& card) {
  char text[4 * NumberTextCapacity];
  char* p = text;
  for (double n : {card.first, card.second, card.third, card.fourth}) {
    if (p != text) {
      *p++ = ' ';
    }
    p = writeNumber(p, n);
  }
  return std::string(text, p);
}

std::string allLines(const std::vector<Solution>& solutions, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    text += lineOf(solutions[i]) + '\n';
  }
  return text;
}

// Each different line once, in the order in which it first comes, with how
// many times it comes where that is more than once.
std::string eachLineOnce(const std::vector<Solution>& solutions, std::size_t count) {
  std::vector<std::string> order;
  std::map<std::string, int> times;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string line = lineOf(solutions[i]);
    if (times[line]++ == 0) {
      order.push_back(line);
    }
  }
  std::string text;
  for (const std::string& line : order) {
    const int n = times[line];
    text += line + (n == 1 ? std::string() : lineTimes(n)) + '\n';
  }
  return text;
}

// Each way among the first count solutions once, by its first line, with
// how many lines make it, given firstOfWay for them; gives the number of
// ways.
int eachWayOnce(const std::vector<Solution>& solutions, std::size_t count,
                const std::vector<std::size_t>& firstOfWay, std::string& text) {
  std::vector<int> linesOfWay(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    ++linesOfWay[firstOfWay[i]];
  }
  int ways = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (firstOfWay[i] == i) {
      text += lineOf(solutions[i]) + waySolutions(linesOfWay[i]) + '\n';
      ++ways;
    }
  }
  return ways;
}

// The ways among the console's lines and among all, and the card's level,
// which the ways of every bracketing decide. A way is a formula, whatever
// lines stand beside it: the console's lines are grouped alone, for the
// views without the pairing form.
void fillWays(CardRecord& r, const std::vector<Solution>& solutions, std::size_t console) {
  const std::size_t all = solutions.size();
  std::vector<std::size_t> firstOfWay(all);
  groupWays(solutions.data(), console, firstOfWay.data());
  r.waysCount = eachWayOnce(solutions, console, firstOfWay, r.ways);
  groupWays(solutions.data(), all, firstOfWay.data());
  r.waysPairsCount = eachWayOnce(solutions, all, firstOfWay, r.waysPairs);
  const CardLevel level = levelOf(solutions.data(), all, firstOfWay.data());
  r.level = levelName(level.level);
  r.levelLine = level.reason;
  r.waysLine = console == 0 ? "" : waysSentence(r.waysCount);
  r.waysPairsLine = all == 0 ? "" : waysSentence(r.waysPairsCount);
}

std::string countLineText(int count) {
  char line[CountLineCapacity];
  return std::string(line, formatCountLine(line, count));
}

const char* reachName(MarginReach reach) {
  switch (reach) {
    case MarginReach::SomeValues:
      return "some";
    case MarginReach::NotPositive:
      return "not positive";
    case MarginReach::TooSmall:
      return "too small";
  }
  return "";
}

}  // namespace

CardRecord viewCard(const Card& card, double margin) {
  std::vector<Solution> solutions;
  findSolutions(card, margin, SolutionSink{keepSolution, &solutions});
  const std::size_t console = solutions.size();
  searchPairs(card, margin, SolutionSink{keepSolution, &solutions});
  const std::size_t all = solutions.size();
  const MarginReach reach = marginReach(margin);

  CardRecord r;
  r.numbers = cardNumbers(card);
  r.reach = reachName(reach);
  r.lines = allLines(solutions, 0, console);
  r.count = static_cast<int>(console);
  r.countLine = countLineText(r.count);
  r.pairLines = allLines(solutions, console, all);
  r.pairCount = static_cast<int>(all - console);
  r.pairCountLine = pairCountSentence(r.pairCount);
  r.once = eachLineOnce(solutions, console);
  r.oncePairs = eachLineOnce(solutions, all);
  fillWays(r, solutions, console);
  r.note = console == 0 ? emptyNote(reach, r.numbers, r.pairCount, false) : "";
  r.notePairs = console == 0 ? emptyNote(reach, r.numbers, r.pairCount, true) : "";
  r.offerPairs = reach == MarginReach::SomeValues && console == 0 && all > 0;
  r.tryFirst = tryFirstSentence(reach, r.numbers, r.count, r.pairCount,
                                console > 0 ? r.waysCount : r.waysPairsCount);
  r.tryFirstPairs = tryFirstSentence(reach, r.numbers, r.count, r.pairCount, r.waysPairsCount);
  if (all > 0) {
    const Hint hint = hintFor(solutions[0]);
    for (int i = 0; i < hint.count; ++i) {
      r.hint.emplace_back(hint.line[i].text, hint.line[i].length);
    }
  }
  r.hintNone = all > 0 ? "" : emptyNote(reach, r.numbers, 0, false);
  r.dealt = dealtSentence(r.numbers);
  return r;
}

}  // namespace card24
