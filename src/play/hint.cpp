#include "play/hint.h"

#include "solver/operators.h"
#include "solver/shapes.h"

#include <cstring>

namespace card24 {
namespace {

// Three numbers of at most NumberTextCapacity chars and six more: the
// room of a solution line is enough.
HintLine stepLine(const Step& step) {
  HintLine line{};
  char* p = writeNumber(line.text, step.left);
  const char op[] = {' ', operatorSymbol(step.code), ' '};
  std::memcpy(p, op, sizeof op);
  p = writeNumber(p + sizeof op, step.right);
  std::memcpy(p, " = ", 3);
  p = writeNumber(p + 3, step.result);
  line.length = static_cast<std::size_t>(p - line.text);
  return line;
}

}  // namespace

Hint hintFor(const Solution& s) {
  const ShapeSteps steps =
      shapeSteps(s.shape, s.number[0], s.number[1], s.number[2], s.number[3], s.o1, s.o2, s.o3);
  Hint hint{};
  hint.count = HintLineCount;
  hint.line[0] = stepLine(steps.step[0]);
  hint.line[1] = stepLine(steps.step[1]);
  // The line without its line end.
  hint.line[2].length = formatSolution(hint.line[2].text, s) - 1;
  return hint;
}

}  // namespace card24
