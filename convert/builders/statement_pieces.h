// The " . " pieces of a title statement, without a search where none can be.
#pragma once

#include <string_view>

#include "convert/engine/builder_support.h"

namespace convert {

// ForEachStatementPiece(text, visit). A text without a "." byte has no
// " . " in it and is its one piece: the search for the separator, a call at
// every blank of the text, is spared.
template <typename Visit>
void ForEachTitlePiece(std::string_view text, Visit visit) {
  if (text.find('.') != std::string_view::npos) {
    ForEachStatementPiece(text, visit);
  } else if (!text.empty()) {
    visit(text, size_t{0});
  }
}

}  // namespace convert
