#include "play/card_view.h"

#include "play/card_sentences.h"
#include "play/hint.h"
#include "play/pairs.h"
#include "play/ways.h"
#include "solver/count_line.h"
#include "solver/search.h"
#include "solver/solution_line.h"
#include "solver/target.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace card24 {
namespace {

bool keepSolution(void* context, const Solution& solution) {
  static_cast<std::vector<Solution>*>(context)->push_back(solution);
  return true;
}

// The line of each solution, without its line end, each formatted once
// for all the views that show it.
std::vector<std::string> linesOf(const std::vector<Solution>& solutions) {
  std::vector<std::string> lines;
  lines.reserve(solutions.size());
  for (const Solution& solution : solutions) {
    char line[SolutionLineCapacity];
    lines.emplace_back(line, formatSolution(line, solution) - 1);
  }
  return lines;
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

std::string allLines(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    text += lines[i];
    text += '\n';
  }
  return text;
}

// Each different line of the first count once, in the order in which it
// first comes, with how many times it comes where that is more than once.
std::string eachLineOnce(const std::vector<std::string>& lines, std::size_t count) {
  std::vector<std::size_t> order;
  std::unordered_map<std::string_view, int> times(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    if (times[lines[i]]++ == 0) {
      order.push_back(i);
    }
  }
  std::string text;
  for (std::size_t i : order) {
    const int n = times[lines[i]];
    text += lines[i] + (n == 1 ? std::string() : lineTimes(n)) + '\n';
  }
  return text;
}

// Each way among the first count solutions once, by its first line, with
// how many lines make it, given firstOfWay for them; gives the number of
// ways.
int eachWayOnce(const std::vector<std::string>& lines, std::size_t count,
                const std::vector<std::size_t>& firstOfWay, std::string& text) {
  std::vector<int> linesOfWay(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    ++linesOfWay[firstOfWay[i]];
  }
  int ways = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (firstOfWay[i] == i) {
      text += lines[i] + waySolutions(linesOfWay[i]) + '\n';
      ++ways;
    }
  }
  return ways;
}

// The ways among the console's lines and among all, and the card's level,
// which the ways of every bracketing decide. The first solution of a way
// is the first in the order given, and the console's come first: so the
// grouping of all, cut to the console's, is theirs grouped alone, and one
// grouping serves both.
void fillWays(CardRecord& r, const std::vector<Solution>& solutions,
              const std::vector<std::string>& lines, std::size_t console) {
  const std::size_t all = solutions.size();
  std::vector<std::size_t> firstOfWay(all);
  groupWays(solutions.data(), all, firstOfWay.data());
  r.waysCount = eachWayOnce(lines, console, firstOfWay, r.ways);
  r.waysPairsCount = eachWayOnce(lines, all, firstOfWay, r.waysPairs);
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

// The card's solutions in every bracketing, the console's first, console
// of them.
std::vector<Solution> everySolution(const Card& card, double margin, std::size_t& console) {
  std::vector<Solution> solutions;
  findSolutions(card, margin, SolutionSink{keepSolution, &solutions});
  console = solutions.size();
  searchPairs(card, margin, SolutionSink{keepSolution, &solutions});
  return solutions;
}

}  // namespace

CardRecord viewCard(const Card& card, double margin) {
  std::size_t console = 0;
  const std::vector<Solution> solutions = everySolution(card, margin, console);
  const std::size_t all = solutions.size();
  const MarginReach reach = marginReach(margin);

  CardRecord r;
  r.numbers = cardNumbers(card);
  r.reach = reachName(reach);
  const std::vector<std::string> lines = linesOf(solutions);
  r.lines = allLines(lines, 0, console);
  r.count = static_cast<int>(console);
  r.countLine = countLineText(r.count);
  r.pairLines = allLines(lines, console, all);
  r.pairCount = static_cast<int>(all - console);
  r.pairCountLine = pairCountSentence(r.pairCount);
  r.once = eachLineOnce(lines, console);
  r.oncePairs = eachLineOnce(lines, all);
  fillWays(r, solutions, lines, console);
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

CardLevel levelOfCard(const Card& card, double margin) {
  std::size_t console = 0;
  const std::vector<Solution> solutions = everySolution(card, margin, console);
  std::vector<std::size_t> firstOfWay(solutions.size());
  groupWays(solutions.data(), solutions.size(), firstOfWay.data());
  return levelOf(solutions.data(), solutions.size(), firstOfWay.data());
}

}  // namespace card24
