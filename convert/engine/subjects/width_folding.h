// The folding table of ToHalfWidth: double-byte GBK signs, digits and Latin
// letters with the one-byte character each becomes (77 entries).
#pragma once

namespace convert {

// The one-byte character the double-byte character lead, trail folds to;
// 0 when it is not in the table.
char HalfWidthOf(char lead, char trail);

}  // namespace convert
