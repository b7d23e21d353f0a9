// The line that follows a card's solution lines, "192 solutions were found.",
// as the console writes it and the web page shows it.
#ifndef CARD24_SOLVER_COUNT_LINE_H_
#define CARD24_SOLVER_COUNT_LINE_H_

#include <cstddef>

namespace card24 {

// Enough for the line of any int, "-2147483648 solutions were found.".
constexpr std::size_t CountLineCapacity = 48;

// Writes the count line for count solutions, without a line end, into line,
// which holds CountLineCapacity characters; gives its length.
std::size_t formatCountLine(char* line, int count);

}  // namespace card24

#endif  // CARD24_SOLVER_COUNT_LINE_H_
