/*
 * Converts the serial record held in the state: ConvertRecord prepares the tables, clears old
 * warnings, replaces the escapes in the work record, writes the leader, then runs the listed
 * builders.
 */
#include "convert/engine/series/series_converter.h"

#include "convert/engine/record_text.h"

namespace convert {

CSeriesConverter::CSeriesConverter(ConversionState& state, std::string applicationDirectory)
    : state_(state), applicationDirectory_(std::move(applicationDirectory)) {}

std::span<const CSeriesConverter::Builder> CSeriesConverter::Builders() {
  // Each field builder joins this list at its place in the order.
  static const std::vector<Builder> builders = {};
  return builders;
}

// The assignment drops output left by an earlier conversion, so builders must run after it.
void CSeriesConverter::SetLeader() { state_.outputRecord.assign(kSerialLeader); }

void CSeriesConverter::ConvertRecord() {
  BuildCountryCodeTable(state_);
  BuildPunctuationGroups(state_);
  state_.conversionWarnings.clear();
  CRecordText text(state_);
  state_.workRecord = text.ReplaceUnicodeEscapes(state_.workRecord);
  SetLeader();
  for (Builder build : Builders()) (this->*build)();
}

}  // namespace convert
