// MARC country codes with their ISO 3166-1 alpha-2 codes, in table order.
#pragma once

#include <string>
#include <vector>

namespace convert {

struct CountryPair {
  std::string marc;
  std::string iso;
};

// The 227 pairs.
const std::vector<CountryPair>& StandardCountryCodes();

}  // namespace convert
