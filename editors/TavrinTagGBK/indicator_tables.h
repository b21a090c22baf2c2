// The indicator tables of the variable field editor: for each tag it knows,
// the allowed values of each indicator joined by ",", or one blank where the
// tag does not define that indicator. Bibliographic values carry "-" and
// their meaning ("0-无附注"); authority values are bare.
#pragma once

#include <string>
#include <vector>

namespace editors {

struct IndicatorEntry {
  std::string tag;
  std::string first;
  std::string second;
};

inline constexpr size_t kMaxIndicatorRows = 80;

void LoadBookIndicators(std::vector<IndicatorEntry>& table);
void LoadAuthorIndicators(std::vector<IndicatorEntry>& table);
// The first row of the tag (exact comparison), nullptr when it has none.
const IndicatorEntry* FindIndicators(const std::vector<IndicatorEntry>& table, const std::string& tag);

}  // namespace editors
