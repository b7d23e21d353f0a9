// What crosses from the module to the page: a card's record and an answer's
// verdict, each as one JSON object, which the page reads with JSON.parse.
//
// recordJson() writes a record (card_view.h) with the fields' names as
// keys, in the order the record declares them, and nothing transformed:
// strings as JSON strings (the quotation mark, the backslash and the
// control characters escaped), counts as integers, offerPairs as true or
// false, hint as an array of strings.
//
// tileJson() writes a tile (tiles.h) as {"text", "value", "exact",
// "compound", "expression"}: exact the fraction's text or "", the value
// with 17 significant digits, 1e999 and -1e999 for the infinities (which
// JSON.parse reads as such) and null for NaN. refusalJson() writes
// {"refused": reason}.
//
// verdictJson() writes {"right":R,"verdict":S,"mark":M}: R true or false,
// S the sentence, M null where mark is null, else [mark[0],mark[1]].
#ifndef CARD24_PLAY_RECORD_JSON_H_
#define CARD24_PLAY_RECORD_JSON_H_

#include "play/card_view.h"
#include "play/tiles.h"

#include <cstddef>
#include <string>

namespace card24 {

std::string recordJson(const CardRecord& record);

std::string tileJson(const Tile& tile);

std::string refusalJson(const char* reason);

std::string verdictJson(bool right, const std::string& verdict, const std::size_t* mark);

}  // namespace card24

#endif  // CARD24_PLAY_RECORD_JSON_H_
