#include "platform/system_io.h"
#include "solver/operators.h"
#include "solver/search.h"

namespace card24 {

// The symbol goes to standard output through the system layer, as all of
// the program's output does, so that the program needs no C++ streams. It is
// one byte: one write takes it or fails, and a failure is dropped, for the
// function gives no result.
void printOperator(int code) {
  const char symbol = operatorSymbol(code);
  writeSome(StandardOutput, &symbol, 1);
}

}  // namespace card24
