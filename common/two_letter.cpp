/*
 * Writes each byte as two characters, high half first, each kTwoLetterBase plus 0 to 15, and reads
 * such pairs back.
 */
#include "common/two_letter.h"

namespace common {

std::string EncodeTwoLetter(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  // Unsigned, so bytes from 0x80 on do not give negative halves.
  for (unsigned char c : text) {
    out.push_back(static_cast<char>(kTwoLetterBase + c / 16));
    out.push_back(static_cast<char>(kTwoLetterBase + c % 16));
  }
  return out;
}

std::string DecodeTwoLetter(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 2);
  // An odd last character is ignored.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int high = static_cast<unsigned char>(text[i]) - kTwoLetterBase;
    int low = static_cast<unsigned char>(text[i + 1]) - kTwoLetterBase;
    out.push_back(static_cast<char>((high * 16 + low) & 0xFF));
  }
  return out;
}

}  // namespace common
