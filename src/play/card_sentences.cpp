/*
 * Turns counts, a card's written numbers and a MarginReach into finished English text. The longer
 * sentences are built from the shorter ones, so a wording changed in one place changes wherever it
 * is reused. emptyNote() and tryFirstSentence() test in the same order: the margin's reason, then
 * no solution at all, then which forms give lines. Nothing here searches or keeps state, so
 * callers must pass counts that agree with each other.
 */
#include "play/card_sentences.h"

#include <cmath>
#include <cstdio>

namespace card24 {
namespace {

const char PairingForm[] = "(a o b) o (c o d)";

// Only 1 takes the singular; 0 takes the plural, as in "0 more solutions".
std::string counted(int n, const char* one, const char* many) {
  return n == 1 ? std::string("1 ") + one : std::to_string(n) + " " + many;
}

// The margin up to which an exact 24 does not count: the bounds 24 - margin
// and 24 + margin round to 24 itself up to half the spacing of the doubles
// from 16 to 32, 2^-49 (target.h has the argument). Seventeen digits tell
// any double from its neighbours.
std::string leastMargin() {
  // Room to spare: 2^-49 comes out as 1.7763568394002505e-15, 22 characters and the terminating
  // null.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", std::ldexp(1.0, -49));
  return text;
}

}  // namespace

const char* nothingCounts(MarginReach reach) {
  switch (reach) {
    case MarginReach::SomeValues:
      return "";
    case MarginReach::NotPositive:
      return "A margin of 0 or less lets nothing count, not even an exact 24";
    case MarginReach::TooSmall:
      return "A margin this small lets nothing count, not even an exact 24";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

std::string marginSentence(MarginReach reach) {
  if (reach != MarginReach::TooSmall) {
    return reach == MarginReach::SomeValues ? "" : std::string(nothingCounts(reach)) + ".";
  }
  return std::string(nothingCounts(reach)) +
         ": a value must lie strictly between 24 - margin and 24 + margin, and in double "
         "precision both of them come out as 24 itself. An exact 24 counts with a margin above " +
         leastMargin() + ".";
}

std::string noWaySentence(const std::string& numbers) {
  return "No way makes 24 from " + numbers + ", in any bracketing.";
}

std::string pairCountSentence(int count) {
  return counted(count, "more solution", "more solutions") + " in the form " + PairingForm + ".";
}

std::string waysSentence(int ways) {
  return counted(ways, "way", "different ways") + " among these solutions.";
}

std::string waySolutions(int lines) {
  return "   (" + counted(lines, "solution", "solutions") + ")";
}

std::string lineTimes(int times) {
  return "   (" + std::to_string(times) + " times)";
}

std::string emptyNote(MarginReach reach, const std::string& numbers, int pairCount,
                      bool pairsShown) {
  // The margin comes first because under such a margin the counts are 0 for every card, and
  // noWaySentence() would then blame the numbers, even for 3 3 8 8.
  if (reach != MarginReach::SomeValues) {
    return marginSentence(reach);
  }
  if (pairCount == 0) {
    return noWaySentence(numbers);
  }
  if (pairsShown) {
    return std::string(
               "The four forms give no solution for this card: the solutions shown are "
               "all of the form ") +
           PairingForm + ".";
  }
  return std::string("The four forms give no solution for this card, but the form ") + PairingForm +
         " gives " + counted(pairCount, "solution", "solutions") + ".";
}

std::string tryFirstSentence(MarginReach reach, const std::string& numbers, int count,
                             int pairCount, int ways) {
  if (reach != MarginReach::SomeValues) {
    return marginSentence(reach);
  }
  // Counts are never negative, so the sum is 0 only when both are; a count of 0 with a pairCount
  // of 12 goes on to the pairing form's sentence.
  if (count + pairCount == 0) {
    return noWaySentence(numbers);
  }
  // ways must cover the lines to be revealed: viewCard() passes the count over both forms where
  // the console has none, which avoids "0 different ways".
  const std::string inWays = counted(ways, "way", "different ways") + ".";
  if (count == 0) {
    return numbers + " makes 24 only in the form " + PairingForm + ", in " + inWays;
  }
  return numbers + " makes 24, in " + inWays;
}

std::string dealtSentence(const std::string& numbers) {
  return "Dealt: " + numbers + ". Solve shows its solutions.";
}

}  // namespace card24
