// Searching GBK text at character boundaries, by the one character rule of
// common/pieces.h: a lead byte (0x81-0xFE) followed by a trail byte
// (0x40-0xFE but 0x7F) is two bytes long; every other byte is one character,
// so a lone lead byte in front of RS or at the end never swallows the byte
// behind it. A match never
// begins on a trail byte: "@" (園 88 40), "_" (達 DF 5F), "]" (郵 E0 5D) and
// "~" (魚 F4 7E) can all be trail bytes.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/pieces.h"

namespace convert::gbk {

inline constexpr size_t npos = std::string_view::npos;

// Where byte c first stands in [p, end), or end. The texts searched are
// mostly a few dozen bytes, where a call to memchr costs more than the
// search: they are walked here by 16-byte blocks, the last block read so
// that it ends at end (over bytes already seen, which are masked off).
inline const char* FindByteIn(const char* p, const char* end, char c) {
#if defined(__SSE2__)
  constexpr ptrdiff_t kBlock = 16, kLong = 256;
  if (end - p > kLong) {
    const void* hit = std::memchr(p, c, static_cast<size_t>(end - p));
    return hit ? static_cast<const char*>(hit) : end;
  }
  if (end - p >= kBlock) {
    const __m128i needle = _mm_set1_epi8(c);
    for (; end - p >= kBlock; p += kBlock) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, needle)));
      if (hits != 0) return p + __builtin_ctz(hits);
    }
    if (p == end) return end;
    const char* const last = end - kBlock;
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(last));
    const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, needle))) &
                          (~0u << (p - last));
    return hits != 0 ? last + __builtin_ctz(hits) : end;
  }
  while (p != end && *p != c) ++p;
  return p;
#else
  const void* hit = p == end ? nullptr : std::memchr(p, c, static_cast<size_t>(end - p));
  return hit ? static_cast<const char*>(hit) : end;
#endif
}

// text.find(c, from) by FindByteIn.
inline size_t FindByte(std::string_view text, char c, size_t from = 0) {
  if (from >= text.size()) return npos;
  const char* const end = text.data() + text.size();
  const char* const hit = FindByteIn(text.data() + from, end, c);
  return hit == end ? npos : static_cast<size_t>(hit - text.data());
}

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
