// Searching GBK text at character boundaries, by the one character rule of
// common/pieces.h: a lead byte (0x81-0xFE) followed by a trail byte
// (0x40-0xFE but 0x7F) is two bytes long; every other byte is one character,
// so a lone lead byte in front of RS or at the end never swallows the byte
// behind it. A match never
// begins on a trail byte: "@" (園 88 40), "_" (達 DF 5F), "]" (郵 E0 5D) and
// "~" (魚 F4 7E) can all be trail bytes.
#pragma once

#include <string>
#include <string_view>

#include "common/pieces.h"

namespace convert::gbk {

inline constexpr size_t npos = std::string_view::npos;

// Length of the character that begins at text[i]: 2 or 1 (0 at the end).
inline size_t CharLen(std::string_view text, size_t i) {
  return i >= text.size() ? 0 : common::CharLength(text, i);
}

// Whether a character begins at text[at], given that one begins at known
// (known <= at). A byte that cannot be a trail byte begins one; otherwise the
// bytes of the lead range (0x81-0xFE) right in front of it decide: they pair
// off from the first of them (a character begins there), so an odd number
// leaves the last one to take text[at] as its trail.
inline bool StartsCharacter(std::string_view text, size_t known, size_t at) {
  if (!common::IsTrailByte(static_cast<unsigned char>(text[at]))) return true;
  size_t run = at;
  while (run > known && common::IsLeadByte(static_cast<unsigned char>(text[run - 1]))) --run;
  return (at - run) % 2 == 0;
}

// The first character boundary at or after pos, walking from the start.
// Inline: the places asked for are mostly a few bytes in.
inline size_t AlignToBoundary(std::string_view text, size_t pos) {
  size_t i = 0;
  while (i < pos && i < text.size()) i += common::CharLength(text, i);
  return i;
}

// text.find(pattern, from): a byte search, which meets only character
// boundaries when the pattern begins with a byte that is never a trail
// byte (RS). The text is walked by 16-byte blocks that propose only the
// places holding the pattern's first two bytes, where text.find calls
// memchr and memcmp at each first byte (an RS key: at every item).
size_t FindBytes(std::string_view text, std::string_view pattern, size_t from = 0);

// Where pattern next occurs at a character boundary at or after from; from
// must itself be a boundary (0, a hit, or the end of a hit or character).
// npos when there is none, or when from lies past the end.
size_t Find(std::string_view text, std::string_view pattern, size_t from = 0);

inline bool Contains(std::string_view text, std::string_view pattern) {
  return Find(text, pattern) != npos;
}

// Every occurrence replaced, left to right; the search goes on behind each
// replacement, so a replacement holding the pattern is not replaced again.
std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

// out += ReplaceAll(text, pattern, replacement), without the copy.
void AppendReplacingAll(std::string& out, std::string_view text, std::string_view pattern,
                        std::string_view replacement);
// ReplaceAll with an empty replacement, in place.
void EraseAll(std::string& text, std::string_view pattern);

// Blanks and white space (space, TAB, CR, LF, VT, FF) off both ends.
std::string Trim(std::string_view text);
// The same, as a view into text.
inline std::string_view TrimmedView(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  };
  size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

}  // namespace convert::gbk
