// Which converter plug-in turns which record of an NII answer into CNMARC:
// the detail record by the monograph or the serial converter, with the
// linked author records behind FS (the converter merges their dates, places
// and types), and each author record by the authority converter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/nii_answer.h"
#include "common/contracts/converter_call.h"

namespace catalog {

// The workspace's name for the monograph converter, the contract's value.
inline constexpr std::string_view kBookConverter = contracts::kBooksConverter;

struct ConversionJob {
  std::string converter;   // the plug-in's name
  std::string recordText;  // the record text the converter takes
};

struct ConversionList {
  ConversionJob bibliographic;
  std::vector<ConversionJob> authorities;   // in the order of the author lines
};

// The monograph converter when the answer has a non-empty monograph record,
// otherwise the serial converter with the serial record (empty when the
// answer has none, as the workspace calls it).
ConversionList BuildConversionList(const NiiAnswer& answer);

}  // namespace catalog
