// Blocks of 16 bytes compared byte by byte at once: SSE2 on x86-64 (part of
// its baseline), a plain loop elsewhere. Header-only, for the searches of
// short texts where a call to memchr costs more than the search.
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace text {

inline constexpr size_t kByteBlock = 16;

// Bit i set where block[i] is c (reads kByteBlock bytes).
inline unsigned BytesEqual(const char* block, char c) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
#else
  unsigned bits = 0;
  for (size_t i = 0; i < kByteBlock; ++i) bits |= unsigned{block[i] == c} << i;
  return bits;
#endif
}

// BytesEqual for a block with left bytes (left > 0) of the text from it:
// the last short block is read from a zero-padded copy, so that nothing past
// the text is read.
inline unsigned BytesEqualWithin(const char* block, size_t left, char c) {
  if (left >= kByteBlock) return BytesEqual(block, c);
  char tail[kByteBlock] = {};
  std::memcpy(tail, block, left);
  return BytesEqual(tail, c);
}

// Bit i set where block[i] is a and block[i + 1] is b (reads kByteBlock + 1
// bytes).
inline unsigned PairsEqual(const char* block, char a, char b) {
#if defined(__SSE2__)
  const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
  const __m128i behind = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 1));
  return static_cast<unsigned>(_mm_movemask_epi8(
      _mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8(a)), _mm_cmpeq_epi8(behind, _mm_set1_epi8(b)))));
#else
  unsigned bits = 0;
  for (size_t i = 0; i < kByteBlock; ++i) bits |= unsigned{block[i] == a && block[i + 1] == b} << i;
  return bits;
#endif
}

}  // namespace text
