// The page's records of every card of the numbers 1 to 13 at the margin
// 0.001, made and written as JSON rounds times over (default 1): the whole
// run whose instructions and time the play's speed pieces are measured by
// (doc/development.md). It prints the bytes written, so that two builds
// can be seen to write the same.
//
//     card24_records [ROUNDS]
#include "play/card_view.h"
#include "play/record_json.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 1;
  std::size_t bytes = 0;
  for (int round = 0; round < rounds; ++round) {
    for (int a = 1; a <= 13; ++a) {
      for (int b = a; b <= 13; ++b) {
        for (int c = b; c <= 13; ++c) {
          for (int d = c; d <= 13; ++d) {
            const card24::Card card{double(a), double(b), double(c), double(d)};
            bytes += card24::recordJson(card24::viewCard(card, 0.001)).size();
          }
        }
      }
    }
  }
  std::printf("%zu\n", bytes);
  return 0;
}
