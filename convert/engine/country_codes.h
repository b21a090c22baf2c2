// MARC country codes with their ISO 3166-1 alpha-2 codes, in table order.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace convert {

struct CountryPair {
  std::string_view marc;
  std::string_view iso;
};

// The 227 pairs (constant data: nothing is made when a plug-in loads).
std::span<const CountryPair> StandardCountryCodes();

// Where a code first stands in the standard pairs, by one load for a code of
// two lower-case letters; kNoCountryRow when it stands nowhere.
inline constexpr size_t kNoCountryRow = static_cast<size_t>(-1);
size_t StandardCountryRow(std::string_view code);

}  // namespace convert
