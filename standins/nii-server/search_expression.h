// Search expressions as the search-expression editor writes them: terms
// KEY="value" joined by AND, OR or AND-NOT, taken from left to right.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/nii-server/catalogue.h"

namespace niistandin {

enum class SearchKey { Isbn, Issn, Title, Author, Publisher, Place, Year, Id };
enum class Joiner { First, And, Or, AndNot };

struct SearchTerm {
  Joiner joiner = Joiner::First;
  SearchKey key = SearchKey::Title;
  std::string value;   // GBK, as it stood between the double quotes
};

// nullopt for anything that is not such an expression (unknown key, missing
// quote, unknown operator, nothing at all); *error names the fault.
std::optional<std::vector<SearchTerm>> ParseSearchExpression(std::string_view text, std::string* error);

bool TermMatches(const SearchTerm& term, const Record& record);
bool ExpressionMatches(const std::vector<SearchTerm>& terms, const Record& record);

// GBK-aware containment: needle found in haystack at a character boundary,
// ASCII letters compared without case, blanks and commas ignored on both
// sides (readings are written with blanks, names with ", ").
bool ContainsLoosely(std::string_view haystack, std::string_view needle);

}  // namespace niistandin
