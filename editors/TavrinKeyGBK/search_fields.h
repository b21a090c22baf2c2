// What the user fills in the search dialog, as the combo and edit texts
// stand, and the search that is made of it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/contracts/search_call.h"

namespace keygbk {

struct SearchFields {
  std::array<std::string, 4> terms;       // terms 1 to 4, as typed
  std::array<std::string, 3> operators;   // before terms 2, 3 and 4
  std::array<std::string, 4> keys;        // combo texts: label, blanks, "_", code
  std::string database;                   // combo text: label, blanks, "_BOOK_BOOK"
};

// The code part of a key text (field 1 at "_"), then the term in double
// quotes; terms 2 to 4 that are not empty follow, each after a blank, its
// operator and a blank. Terms go in as typed: no trimming, no escaping.
std::string BuildSearchExpression(const SearchFields& fields);

// Database name and record kind (fields 1 and 2 of the database text at
// "_") with the expression.
SearchRequest MakeSearchRequest(const SearchFields& fields);

// A text that could add a term, a piece or a line to the search: it holds a
// double quote, "◎" or a control character.
bool HoldsRefusedText(std::string_view text);
// Any text of the fields does.
bool HoldsRefusedText(const SearchFields& fields);

}  // namespace keygbk
