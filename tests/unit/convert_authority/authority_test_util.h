// Helpers for the authority converter tests: NII record texts from item
// lists, one builder or the whole converter run on a fresh state, and a
// record shown as one field a line.
#pragma once

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

#include "convert/authority/authority_converter.h"
#include "convert/engine/conversion_clock.h"
#include "convert/engine/conversion_state.h"

namespace authority_test {

inline constexpr std::string_view kToday = "20240131";

// An NII record text: every item followed by RS, the first one ("_DBNAME_=")
// without an RS in front of it, as the NII client writes it.
inline std::string Record(std::initializer_list<std::string_view> items) {
  std::string out;
  for (std::string_view item : items) {
    out.append(item);
    out.push_back(0x1E);
  }
  return out;
}

// The fields of a record text one a line (tag and text), the label first.
inline std::string Lines(std::string_view record) {
  std::string out(record);
  for (char& c : out) {
    if (c == 0x1E) c = '\n';
  }
  return out;
}

// Expected lines: the label, then each field.
inline std::string Expected(std::string_view label, std::initializer_list<std::string_view> fields) {
  std::string out(label);
  for (std::string_view f : fields) {
    out.push_back('\n');
    out.append(f);
  }
  return out;
}

// A state as ConvertRecord leaves it just before the builders run.
struct BuilderRun {
  explicit BuilderRun(std::string_view record) {
    state.workRecord.assign(record);
    convert::BuildPunctuationGroups(state);
    state.outputRecord.assign(convert::kAuthorityLabel);
  }
  // The fields the builder added, one a line, without the label.
  std::string Run(void (convert::CAuthorityConverter::*builder)()) {
    (converter.*builder)();
    std::string lines = Lines(state.outputRecord.substr(convert::kAuthorityLabel.size()));
    return lines.empty() ? lines : lines.substr(1);
  }
  convert::ConversionState state;
  convert::CAuthorityConverter converter{state, ""};
};

// The whole conversion of one record; the converted record text.
inline std::string ConvertAuthority(std::string_view record) {
  convert::ConversionState state;
  state.workRecord.assign(record);
  convert::CAuthorityConverter converter(state, "");
  converter.ConvertRecord();
  return state.outputRecord;
}

// Fixes the conversion clock at kToday, 10:20:30, for the lifetime of a test.
inline std::tm FixedMoment() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 31;
  t.tm_hour = 10;
  t.tm_min = 20;
  t.tm_sec = 30;
  return t;
}
struct FixedToday {
  convert::ScopedConversionClock clock{FixedMoment()};
};

}  // namespace authority_test
