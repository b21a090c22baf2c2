// MARC country codes with their ISO 3166-1 alpha-2 codes, in table order.
#pragma once

#include <span>
#include <string_view>

namespace convert {

struct CountryPair {
  std::string_view marc;
  std::string_view iso;
};

// The 227 pairs (constant data: nothing is made when a plug-in loads).
std::span<const CountryPair> StandardCountryCodes();

}  // namespace convert
