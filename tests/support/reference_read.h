// What readNumber() must agree with where the standard library is libstdc++:
// the stream's own formatted extraction of a double, with the outcomes sorted
// as readNumber() sorts them. Other libraries extract differently (libc++
// takes "inf" and "nan"), so only libstdc++ builds compare against it.
#ifndef CARD24_TESTS_SUPPORT_REFERENCE_READ_H_
#define CARD24_TESTS_SUPPORT_REFERENCE_READ_H_

#include "reading/number_reader.h"

#include <istream>

namespace card24_test {

card24::ReadResult referenceRead(std::istream& in, double& value);

}  // namespace card24_test

#endif  // CARD24_TESTS_SUPPORT_REFERENCE_READ_H_
