// While one of these lives, std::cin, std::cout and std::cerr read from and
// write to the buffers it was given; a null buffer leaves that stream as it
// is. The streams' states are cleared on the way in and on the way out, so
// that a failure seen by one test does not carry over to the next.
#ifndef CARD24_TESTS_SUPPORT_REDIRECTED_STREAMS_H_
#define CARD24_TESTS_SUPPORT_REDIRECTED_STREAMS_H_

#include <streambuf>

namespace card24 {

class RedirectedStreams {
 public:
  RedirectedStreams(std::streambuf* in, std::streambuf* out, std::streambuf* err);
  ~RedirectedStreams();
  RedirectedStreams(const RedirectedStreams&) = delete;
  RedirectedStreams& operator=(const RedirectedStreams&) = delete;

 private:
  std::streambuf* savedIn_;
  std::streambuf* savedOut_;
  std::streambuf* savedErr_;
};

}  // namespace card24

#endif  // CARD24_TESTS_SUPPORT_REDIRECTED_STREAMS_H_
