// Reading a typed expression (the language is play/answer.h's): its
// numbers as typed, its steps in the order they are done, its value, and,
// where the text is not an expression, why and where the reading stops.
//
// parseExpression() reads length bytes, any byte among them. Places are
// byte offsets into the text, to exclusive. A number's place holds its
// characters as typed, its sign included; a fault's place is the text it
// blames (see SyntaxFault), and a character there is all of its UTF-8
// sequence. Where the reading stops, numbers and steps hold what it had
// read up to there.
#ifndef CARD24_PLAY_EXPRESSION_H_
#define CARD24_PLAY_EXPRESSION_H_

#include "solver/card.h"

#include <cstddef>
#include <vector>

namespace card24 {

// The three operators typed beyond ASCII, as their UTF-8 bytes.
constexpr char TimesSign[] = "\xC3\x97";
constexpr char DivisionSign[] = "\xC3\xB7";
constexpr char MinusSign[] = "\xE2\x88\x92";

// Why the text is not an expression, and the place each blames. An
// operator is any of + - * / x X × ÷ −; a sign is + - or − where a value is
// wanted, which is a number's sign only straight before its digits or
// point. What stands where a value is wanted decides: a value is wanted at
// the start, after an opening bracket and after an operator.
enum class SyntaxFault {
  None,                // an expression, the whole text
  Blank,               // nothing but white space; no place
  BracketLeftOpen,     // the last opening bracket still open at the end
  BracketNeverOpened,  // a closing bracket where none is open
  EmptyBrackets,       // an opening bracket to the closing one straight after
  OperatorFirst,       // an operator at the start or after an opening bracket
  OperatorsInRow,      // an operator straight after another
  OperatorLast,        // an operator before the end or a closing bracket
  SignApart,           // a sign with white space, then a number or bracket
  NumberAfterValue,    // the first character of a number after a value
  BracketAfterValue,   // an opening bracket after a value
  BrokenNumber,        // the characters of a number cut short: "1e+", "."
  NumberTooLarge,      // a number that does not fit in a double
  StrayCharacter,      // a character that no expression holds
};

struct TypedNumber {
  std::size_t from;
  std::size_t to;
  double value;
};

struct ParsedExpression {
  SyntaxFault fault;
  std::size_t from;  // the fault's place
  std::size_t to;
  std::vector<TypedNumber> numbers;  // in the order typed
  std::vector<Step> steps;           // each one applyOperator(), in order
  double value;                      // SyntaxFault::None: the last step's result
};

ParsedExpression parseExpression(const char* text, std::size_t length);

// The characters of text up to byte offset: a character is a byte that is
// not a UTF-8 continuation byte (10xxxxxx) with the continuation bytes
// after it.
std::size_t charactersBefore(const char* text, std::size_t offset);

}  // namespace card24

#endif  // CARD24_PLAY_EXPRESSION_H_
