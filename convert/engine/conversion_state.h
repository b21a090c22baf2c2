// Everything one conversion works on. A converter plug-in makes one fresh
// for every call, so nothing carries over from one conversion to the next.
#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "convert/engine/country_codes.h"
#include "convert/engine/punctuation_groups.h"

namespace convert {

class RecordIndex;

struct ConversionState {
  std::string workRecord;                        // the NII record text being converted
  std::vector<std::string> linkedAuthorRecords;  // the author records that came with it
  std::string outputRecord;                      // the CNMARC record text being built
  std::string conversionWarnings;                // lines, each ended by ESC
  std::string listErrors;                        // unreadable list files, each ended by ESC
  // The moment of conversion, read from the clock once and shared by every
  // field that carries it, so they agree across a second's end.
  std::optional<std::tm> conversionTime;
  // Where InsertField put its last field's end: the place for the next field
  // of that tag, checked before it is used.
  size_t fieldInsertHint = 0;
  // The index of workRecord while a conversion runs (record_index.h).
  const RecordIndex* workIndex = nullptr;

  // The tables, empty until built for this conversion (their rows are
  // constant, so building one points it at the rows).
  bool variantTableBuilt = false;
  std::span<const PunctuationGroup> punctuationGroups;
  std::span<const CountryPair> countryCodeTable;
};

// The table builders of the host and of ConvertRecord.
void BuildVariantTable(ConversionState& state);
void BuildPunctuationGroups(ConversionState& state);
void BuildCountryCodeTable(ConversionState& state);

}  // namespace convert
