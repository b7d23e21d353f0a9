/*
 * Turns a card's record, a tile, a refusal and a verdict into JSON text, each by appending to one
 * string from the opening brace to the closing one. The C++ type of a value picks the
 * appendField() overload and so its JSON form. Each overload first calls appendKey(), which looks
 * at the last character written to place the comma, so the brace must stand before the first
 * field. Nothing is kept from one call to the next.
 */
#include "play/record_json.h"

#include <cmath>
#include <cstdio>

namespace card24 {
namespace {

// JSON strings take any character but the quotation mark, the backslash and
// the control characters, which are escaped; the record's texts are UTF-8
// already, and the runs between those pass as they are, each at once.
void appendString(std::string& out, const std::string& text) {
  out += '"';
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, since where char is signed a UTF-8 byte such as 0xC3 would be negative, fall below
    // 0x20 and be escaped.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') {
      continue;
    }
    // The run may be empty: in a"\b the backslash comes with from == i and adds nothing before its
    // escape.
    out.append(text, from, i - from);
    from = i + 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    }
  }
  out.append(text, from, std::string::npos);
  out += '"';
}

// Every object starts with "{", so a key after it takes no comma.
void appendKey(std::string& out, const char* key) {
  // A text that ends in a brace can't mislead this test, as its closing quotation mark follows it.
  // back() needs out not to be empty.
  out += out.back() == '{' ? "\"" : ",\"";
  out += key;
  out += "\":";
}

void appendField(std::string& out, const char* key, const std::string& text) {
  appendKey(out, key);
  appendString(out, text);
}

void appendField(std::string& out, const char* key, int n) {
  appendKey(out, key);
  out += std::to_string(n);
}

// Seventeen digits give every double back; JSON has no infinity and no
// NaN, and a number too large for a double reads as an infinity.
void appendField(std::string& out, const char* key, double x) {
  appendKey(out, key);
  if (std::isnan(x)) {
    out += "null";
  } else if (std::isinf(x)) {
    out += x < 0 ? "-1e999" : "1e999";
  } else {
    char digits[32];
    // The longest result has 24 characters, such as -2.2250738585072014e-308. snprintf() fills
    // digits before append() runs, and its count leaves out the null.
    out.append(digits, static_cast<std::size_t>(std::snprintf(digits, sizeof digits, "%.17g", x)));
  }
}

void appendField(std::string& out, const char* key, bool yes) {
  appendKey(out, key);
  out += yes ? "true" : "false";
}

void appendField(std::string& out, const char* key, const std::vector<std::string>& texts) {
  appendKey(out, key);
  out += '[';
  // An empty vector gives [].
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i != 0) {
      out += ',';
    }
    appendString(out, texts[i]);
  }
  out += ']';
}

}  // namespace

std::string recordJson(const CardRecord& r) {
  std::string out = "{";
  appendField(out, "numbers", r.numbers);
  appendField(out, "lines", r.lines);
  appendField(out, "count", r.count);
  appendField(out, "countLine", r.countLine);
  appendField(out, "pairLines", r.pairLines);
  appendField(out, "pairCount", r.pairCount);
  appendField(out, "pairCountLine", r.pairCountLine);
  appendField(out, "once", r.once);
  appendField(out, "oncePairs", r.oncePairs);
  appendField(out, "ways", r.ways);
  appendField(out, "waysPairs", r.waysPairs);
  appendField(out, "waysCount", r.waysCount);
  appendField(out, "waysPairsCount", r.waysPairsCount);
  appendField(out, "waysLine", r.waysLine);
  appendField(out, "waysPairsLine", r.waysPairsLine);
  appendField(out, "note", r.note);
  appendField(out, "notePairs", r.notePairs);
  appendField(out, "offerPairs", r.offerPairs);
  appendField(out, "tryFirst", r.tryFirst);
  appendField(out, "tryFirstPairs", r.tryFirstPairs);
  appendField(out, "hint", r.hint);
  appendField(out, "hintNone", r.hintNone);
  appendField(out, "level", r.level);
  appendField(out, "levelLine", r.levelLine);
  appendField(out, "dealt", r.dealt);
  appendField(out, "reach", r.reach);
  out += '}';
  return out;
}

std::string tileJson(const Tile& tile) {
  std::string out = "{";
  appendField(out, "text", tileText(tile));
  appendField(out, "value", tile.value);
  appendField(out, "exact", tile.exact ? tileText(tile) : std::string());
  appendField(out, "compound", tile.compound);
  appendField(out, "expression", tile.expression);
  out += '}';
  return out;
}

std::string refusalJson(const char* reason) {
  std::string out = "{";
  // Passed bare, the pointer would convert to bool before std::string, and the page would get true
  // for the reason.
  appendField(out, "refused", std::string(reason));
  out += '}';
  return out;
}

std::string verdictJson(bool right, const std::string& verdict, const std::size_t* mark) {
  std::string out = "{";
  appendField(out, "right", right);
  appendField(out, "verdict", verdict);
  appendKey(out, "mark");
  // A mark must point to two values: 3 and 5 give [3,5].
  out += mark == nullptr ? "null"
                         : "[" + std::to_string(mark[0]) + "," + std::to_string(mark[1]) + "]";
  out += '}';
  return out;
}

}  // namespace card24
