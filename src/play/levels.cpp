#include "play/levels.h"

#include "solver/shapes.h"

#include <cmath>

namespace card24 {
namespace {

// -0 is whole too; an infinity or a NaN is no number at all.
bool isWhole(double x) {
  return std::isfinite(x) && std::floor(x) == x;
}

// The last step gives the 24, within the margin; a player works through
// the first two, and a fraction there is what makes a card hard.
bool keepsWhole(const Solution& s) {
  const ShapeSteps steps =
      shapeSteps(s.shape, s.number[0], s.number[1], s.number[2], s.number[3], s.o1, s.o2, s.o3);
  return isWhole(steps.step[0].result) && isWhole(steps.step[1].result);
}

std::string hardReason(std::size_t ways, bool whole) {
  if (ways == 1) {
    return whole ? "hard: only one way makes 24"
                 : "hard: only one way makes 24, and it needs a fraction";
  }
  if (ways == 2) {
    return "hard: both ways need a fraction";
  }
  return "hard: all " + std::to_string(ways) + " ways need a fraction";
}

}  // namespace

CardLevel levelOf(const Solution* solutions, std::size_t count, const std::size_t* firstOfWay) {
  std::size_t ways = 0;
  bool whole = false;
  for (std::size_t i = 0; i < count; ++i) {
    ways += firstOfWay[i] == i ? 1 : 0;
    whole = whole || keepsWhole(solutions[i]);
  }
  if (ways == 0) {
    return {Level::None, ""};
  }
  if (ways == 1 || !whole) {
    return {Level::Hard, hardReason(ways, whole)};
  }
  const Level level = ways >= 3 ? Level::Easy : Level::Medium;
  return {level,
          std::string(levelName(level)) + ": " + std::to_string(ways) + " different ways make 24"};
}

const char* levelName(Level level) {
  switch (level) {
    case Level::Easy:
      return "easy";
    case Level::Medium:
      return "medium";
    case Level::Hard:
      return "hard";
    case Level::None:
      break;
  }
  return "";
}

}  // namespace card24
