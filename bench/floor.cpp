// The least a program with card24's output can cost: it reads the whole of
// standard input, then writes a given output file to standard output with one
// write() per line, as card24 must (it flushes every line). Used by
// measure.sh as the baseline that card24's end-to-end time is compared with.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: floor OUTPUT_FILE < INPUT\n";
    return 2;
  }
  const std::string input((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
  std::ifstream file(argv[1], std::ios::binary);
  const std::string output((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  for (size_t start = 0; start < output.size();) {
    size_t end = output.find('\n', start);
    end = end == std::string::npos ? output.size() : end + 1;
    if (write(STDOUT_FILENO, output.data() + start, end - start) < 0) {
      return 1;
    }
    start = end;
  }
  return input.empty() ? 1 : 0;
}
