// The page's tiles: the numbers a player combines two at a time, by tapping
// a number, an operator and another number, until one is left.
//
// A tile is a value, the double that the steps of the judge make (each one
// applyOperator(), as an answer typed in full is computed), an exact
// fraction where one is kept, and the expression that built it. A number of
// the card is a tile of its own, exact where it is a whole number below
// 2^63 in size, its expression the card's text for it. combineTiles() makes
// the tile of left o right: exact where both are and no product or sum of
// the fraction's arithmetic leaves 64-bit integers, the fraction in lowest
// terms with a positive denominator; its expression is the two operands'
// joined by the operator as a solution line writes it, each operand made of
// a step in brackets, so 8 / (3 - (8 / 3)). A division by a tile that is
// zero, exactly or as a double, is refused with a sentence and no tile.
//
// tileText() is what a tile shows: the fraction, "8/3", or "5" where it is
// whole; a tile that keeps no fraction its value as a solution line writes
// numbers (solution_line.h).
//
// A tile goes to the page as one JSON object (record_json.h) and back as its
// value and its form. readTileForm() reads a tile back from them, the form "EXACT\nC\nEXPRESSION",
// C being 1 for a tile made by a step and 0 for a number of the card, whose exactness is found
// again from its value; it fails on any other text.
#ifndef CARD24_PLAY_TILES_H_
#define CARD24_PLAY_TILES_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace card24 {

struct Tile {
  double value;
  bool exact;
  std::int64_t numerator;
  std::int64_t denominator;  // above 0 where exact
  bool compound;             // made by a step, not a number of the card
  std::string expression;
};

Tile cardTile(double value, const std::string& text);

// Either a tile or, where refused, the sentence that says why.
struct Combined {
  bool refused;
  const char* reason;
  Tile tile;
};

Combined combineTiles(const Tile& left, int code, const Tile& right);

std::string tileText(const Tile& tile);

bool readTileForm(double value, const char* form, std::size_t length, Tile& tile);

}  // namespace card24

#endif  // CARD24_PLAY_TILES_H_
