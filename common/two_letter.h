// The two-letter code: each byte as two letters, one for its high and one for
// its low four bits, counted from one base letter that every reader and
// writer of the system shares. It keeps a text free of control bytes and
// separators; it is no protection.
#pragma once

#include <string>
#include <string_view>

namespace common {

inline constexpr char kTwoLetterBase = 'A';   // letters A..P

std::string EncodeTwoLetter(std::string_view text);
// Pairs from the start; an odd final letter is dropped.
std::string DecodeTwoLetter(std::string_view text);

}  // namespace common
