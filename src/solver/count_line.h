// The count line, which follows a card's solution lines and gives their
// number, as the console writes it and the web page shows it.
#ifndef CARD24_SOLVER_COUNT_LINE_H_
#define CARD24_SOLVER_COUNT_LINE_H_

#include <cstddef>

namespace card24 {

// Enough for the line of any int: the least has 11 characters, and the
// words follow.
constexpr std::size_t CountLineCapacity = 48;

// Writes the count line for count solutions, without a line end, into line,
// which holds CountLineCapacity characters; gives its length.
std::size_t formatCountLine(char* line, int count);

}  // namespace card24

#endif  // CARD24_SOLVER_COUNT_LINE_H_
