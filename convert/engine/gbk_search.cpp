#include "convert/engine/gbk_search.h"

#include <algorithm>
#include <cstring>

#include "platform/text/byte_blocks.h"

namespace convert::gbk {

size_t FindBytes(std::string_view text, std::string_view pattern, size_t from) {
  const size_t n = pattern.size();
  if (n < 2) return text.find(pattern, from);
  if (from >= text.size() || n > text.size() - from) return npos;
  const char* const base = text.data();
  const size_t size = text.size();
  const size_t last = size - n;  // the last place a hit can begin
  const char first = pattern[0], second = pattern[1];
  // The bytes behind the first two, compared in place: patterns are a few
  // bytes, a loop costs less than a call.
  auto restMatches = [&](size_t at) {
    size_t k = 2;
    while (k < n && base[at + k] == pattern[k]) ++k;
    return k == n;
  };
  size_t i = from;
  // A block proposes the places at..at+15, reading at..at+16; the last
  // block is read so that it ends at the end of the text, the places in
  // front of i and behind last masked off.
  constexpr size_t kBlock = text::kByteBlock;
  if (size > kBlock) {
    for (;;) {
      const size_t at = i + kBlock < size ? i : size - kBlock - 1;
      unsigned bits = text::PairsEqual(base + at, first, second) & (~0u << (i - at));
      if (last - at < kBlock - 1) bits &= (2u << (last - at)) - 1;
      for (; bits != 0; bits &= bits - 1) {
        const size_t hit = at + static_cast<size_t>(__builtin_ctz(bits));
        if (restMatches(hit)) return hit;
      }
      if (at + kBlock > last) return npos;
      i = at + kBlock;
    }
  }
  for (; i <= last; ++i)
    if (base[i] == first && base[i + 1] == second && restMatches(i)) return i;
  return npos;
}

namespace {

// text.find(pattern, from) for a pattern of one byte or more: the patterns
// are a few bytes long, so the bytes behind a first-byte hit are compared
// in place rather than by a call.
size_t PlainFind(std::string_view text, std::string_view pattern, size_t from) {
  const size_t n = pattern.size();
  if (from >= text.size() || n > text.size() - from) return npos;
  const char* const base = text.data();
  const char* const last = base + (text.size() - n);  // the last place a hit can begin
  for (const char* p = base + from; p <= last; ++p) {
    p = static_cast<const char*>(std::memchr(p, pattern[0], static_cast<size_t>(last - p) + 1));
    if (!p) return npos;
    size_t k = 1;
    while (k < n && p[k] == pattern[k]) ++k;
    if (k == n) return static_cast<size_t>(p - base);
  }
  return npos;
}

}  // namespace

size_t Find(std::string_view text, std::string_view pattern, size_t from) {
  if (pattern.empty() || from >= text.size() || pattern.size() > text.size() - from)
    return npos;
  // A byte below 0x40 is never a trail byte, so wherever it stands a
  // character begins: the plain byte search is exact for such patterns.
  if (static_cast<unsigned char>(pattern[0]) < 0x40) return PlainFind(text, pattern, from);
  // Otherwise the plain search proposes and the lead bytes in front of the
  // hit decide. A hit that is a trail byte ends the character in front of
  // it, so a character begins behind it: the next search goes on from there.
  size_t known = from;
  for (size_t hit = PlainFind(text, pattern, from); hit != npos;
       hit = PlainFind(text, pattern, known)) {
    if (StartsCharacter(text, known, hit)) return hit;
    known = hit + 1;
  }
  return npos;
}

namespace {
// Appends text with pattern replaced, from its first hit on.
void AppendReplacingFrom(std::string& out, std::string_view text, std::string_view pattern,
                         std::string_view replacement, size_t hit) {
  size_t pos = 0;
  do {
    out.append(text.data() + pos, hit - pos);
    out.append(replacement);
    pos = hit + pattern.size();
  } while ((hit = Find(text, pattern, pos)) != npos);
  if (pos < text.size()) out.append(text.data() + pos, text.size() - pos);
}
}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
  const size_t hit = Find(text, pattern, 0);
  if (hit == npos) return std::string(text);
  std::string out;
  // Room for the text with one replacement; most texts hold one or none.
  out.reserve(text.size() + (replacement.size() > pattern.size()
                                 ? replacement.size() - pattern.size() : 0));
  AppendReplacingFrom(out, text, pattern, replacement, hit);
  return out;
}

void AppendReplacingAll(std::string& out, std::string_view text, std::string_view pattern,
                        std::string_view replacement) {
  const size_t hit = Find(text, pattern, 0);
  if (hit == npos)
    out.append(text);
  else
    AppendReplacingFrom(out, text, pattern, replacement, hit);
}

void EraseAll(std::string& text, std::string_view pattern) {
  size_t hit = Find(text, pattern, 0);
  if (hit == npos) return;
  // The kept stretches move to the front; the search reads only the text
  // behind the place it starts from, which the moves have not reached.
  size_t kept = hit, pos = hit + pattern.size();
  while ((hit = Find(text, pattern, pos)) != npos) {
    std::copy(text.data() + pos, text.data() + hit, text.data() + kept);
    kept += hit - pos;
    pos = hit + pattern.size();
  }
  std::copy(text.data() + pos, text.data() + text.size(), text.data() + kept);
  text.resize(kept + (text.size() - pos));
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

}  // namespace convert::gbk
