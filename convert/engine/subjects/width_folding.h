// The folding table of ToHalfWidth: double-byte GBK signs, digits and Latin
// letters with the one-byte character each becomes (77 entries).
#pragma once

namespace convert {

// The one-byte character the double-byte character lead, trail folds to;
// 0 when it is not in the table.
char HalfWidthOf(char lead, char trail);

// False for a lead byte no folded character has: most characters of a
// heading (kana, hanzi) are passed over without a call.
constexpr bool MayFold(char lead) {
  const unsigned char l = static_cast<unsigned char>(lead);
  return l == 0xA1 || l == 0xA3 || l == 0xA9;
}

}  // namespace convert
