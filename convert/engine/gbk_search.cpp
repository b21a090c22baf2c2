#include "convert/engine/gbk_search.h"

#include <cstring>

namespace convert::gbk {

size_t AlignToBoundary(std::string_view text, size_t pos) {
  size_t i = 0;
  while (i < pos && i < text.size()) i += CharLen(text, i);
  return i;
}

size_t Find(std::string_view text, std::string_view pattern, size_t from) {
  if (pattern.empty() || from >= text.size() || pattern.size() > text.size() - from)
    return npos;
  // A byte below 0x40 is never a trail byte, so wherever it stands a
  // character begins: the plain byte search is exact for such patterns.
  if (static_cast<unsigned char>(pattern[0]) < 0x40) return text.find(pattern, from);
  const size_t last = text.size() - pattern.size();
  for (size_t i = from; i <= last; i += CharLen(text, i)) {
    if (text[i] == pattern[0] && std::memcmp(text.data() + i, pattern.data(), pattern.size()) == 0)
      return i;
  }
  return npos;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = Find(text, pattern, pos)) != npos; pos = hit + pattern.size()) {
    out.append(text.substr(pos, hit - pos));
    out.append(replacement);
  }
  out.append(text.substr(pos));
  return out;
}

std::string Trim(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  };
  size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace convert::gbk
