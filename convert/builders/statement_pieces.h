// The marks of a title statement, found in one walk.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/text/byte_blocks.h"

namespace convert {

// Bit c - 0x40 set where "@" stands with the byte c (0x40-0x7F) behind it,
// a byte pair as a plain search finds it: the marks a parse holds, all of
// them from one walk by 16-byte blocks instead of a search for each mark.
inline uint64_t MarkLetters(std::string_view text) {
  uint64_t letters = 0;
  const size_t size = text.size();
  auto enter = [&](size_t at) {
    const unsigned c = static_cast<unsigned char>(text[at + 1]);
    if (c >= 0x40 && c < 0x80) letters |= uint64_t{1} << (c - 0x40);
  };
  constexpr size_t kBlock = text::kByteBlock;
  if (size < kBlock) {
    for (size_t at = 0; at + 1 < size; ++at)
      if (text[at] == '@') enter(at);
    return letters;
  }
  // The last block is read so that it ends at the end of the text, the
  // places read before masked off; an "@" in the last byte has no mark.
  for (size_t done = 0; done + 1 < size;) {
    const size_t at = std::min(done, size - kBlock);
    unsigned bits = text::BytesEqual(text.data() + at, '@') & (~0u << (done - at));
    if (at + kBlock == size) bits &= (1u << (kBlock - 1)) - 1;
    for (; bits != 0; bits &= bits - 1) enter(at + static_cast<size_t>(__builtin_ctz(bits)));
    done = at + kBlock;
  }
  return letters;
}

// Whether MarkLetters holds the mark "@c".
constexpr bool HoldsMark(uint64_t letters, char c) {
  const unsigned u = static_cast<unsigned char>(c);
  return u >= 0x40 && u < 0x80 && (letters >> (u - 0x40) & 1) != 0;
}

}  // namespace convert
