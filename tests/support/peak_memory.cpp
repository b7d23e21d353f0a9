/*
 * Finds the VmHWM line in /proc/self/status; std::stol skips the blanks before the number and
 * ignores the unit.
 */
#include "support/peak_memory.h"

#include <fstream>
#include <string>

namespace card24_test {

long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

}  // namespace card24_test
