// Text steps the subject-heading conversion repeats: GBK-aware deletion and
// repeated replacement, trimming one side, the dash blanks of a date value.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace convert::subject_text {

// The kinds of byte a text holds, one bit each, found in one walk: the steps
// ask several such questions of one short text, where a search for each
// would cost a call. Each kind below 0x40 is a character wherever it
// stands; for the others a bit says only that the byte occurs somewhere.
enum ByteKind : uint32_t {
  kDashByte = 1u << 0,
  kUnderscoreByte = 1u << 1,
  kOpenByte = 1u << 2,   // "("
  kCloseByte = 1u << 3,  // ")"
  kCommaByte = 1u << 4,
  kBlankByte = 1u << 5,
  kSlashByte = 1u << 6,
  kBarByte = 1u << 8,  // "|"
  kDigitByte = 1u << 9,
  kUpperBByte = 1u << 10,
  kLongVowelLead = 1u << 11,  // A9, the first byte of "ー"
  kAtByte = 1u << 12,
};

inline constexpr std::array<uint32_t, 256> kByteKinds = [] {
  std::array<uint32_t, 256> kinds{};
  kinds['-'] = kDashByte;
  kinds['_'] = kUnderscoreByte;
  kinds['('] = kOpenByte;
  kinds[')'] = kCloseByte;
  kinds[','] = kCommaByte;
  kinds[' '] = kBlankByte;
  kinds['/'] = kSlashByte;
  kinds['|'] = kBarByte;
  for (char c = '0'; c <= '9'; ++c) kinds[static_cast<unsigned char>(c)] = kDigitByte;
  kinds['B'] = kUpperBByte;
  kinds[0xA9] = kLongVowelLead;
  kinds['@'] = kAtByte;
  return kinds;
}();

inline uint32_t ByteKinds(std::string_view text) {
  uint32_t kinds = 0;
  for (char c : text) kinds |= kByteKinds[static_cast<unsigned char>(c)];
  return kinds;
}

// Replaces pattern by replacement until it no longer occurs. A replacement
// longer than its pattern, or holding it, is applied in one pass instead, so
// the loop always ends.
std::string ReplaceWhileFound(std::string_view text, std::string_view pattern,
                              std::string_view replacement);
// The same in place; a text without the pattern is left untouched.
void ReplaceWhileFoundIn(std::string& text, std::string_view pattern,
                         std::string_view replacement);
// Every occurrence replaced as gbk::ReplaceAll does, in place.
void ReplaceAllIn(std::string& text, std::string_view pattern, std::string_view replacement);
// Deletes every occurrence of each pattern, one pattern after the other.
std::string DeleteEach(std::string_view text, std::initializer_list<std::string_view> patterns);
// True when the text consists of ASCII digits only once each pattern is
// deleted, one after the other (an empty text too).
bool OnlyDigitsWithout(std::string_view text, std::initializer_list<std::string_view> patterns);
// OnlyDigitsWithout for one fixed list of patterns, its byte tables made
// once: the steps ask it of each piece with the same lists.
class DigitsAfterDeleting {
 public:
  // The patterns must outlive the object (the steps' are literals).
  DigitsAfterDeleting(std::initializer_list<std::string_view> patterns);
  bool Holds(std::string_view text) const;

 private:
  std::vector<std::string_view> patterns_;
  bool deletable_[256] = {};
  bool alone_[256] = {};
};
// A blank or white space, as gbk::Trim takes them off.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
// The text without blanks and white space at its end (gbk::TrimmedView
// cuts both ends).
inline std::string_view TrimmedRightView(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsBlank(text[e - 1])) --e;
  return text.substr(0, e);
}
// Deletes the ASCII digits.
std::string DeleteDigits(std::string_view text);
bool HasAsciiDigit(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// A value that begins with "-" gets a blank in front, one that ends with "-"
// a blank behind ("-1912" -> " -1912", "1868-" -> "1868- ").
std::string WithDashBlanks(std::string value);

}  // namespace convert::subject_text
