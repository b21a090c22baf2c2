// Helpers for the serial converter's builder tests: a converter over a fresh
// state with its tables built, and the fields of a record as a list.
#pragma once

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/builders/series_converter.h"
#include "convert/engine/conversion_clock.h"
#include "convert/engine/conversion_state.h"
#include "convert/engine/record_text.h"

namespace series_test {

inline constexpr char RS = 0x1E;
inline constexpr char ESC = 0x1B;

// Each item behind an RS, the record's first item "_DBNAME_=SERIAL" in front.
inline std::string Record(std::initializer_list<std::string_view> items) {
  std::string out = "_DBNAME_=SERIAL";
  for (std::string_view item : items) {
    out.push_back(RS);
    out.append(item);
  }
  return out;
}

// 2024-03-05 06:07:08, the moment the tests convert at.
inline std::tm FixedTime() {
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 6;
  t.tm_min = 7;
  t.tm_sec = 8;
  return t;
}
inline constexpr std::string_view kFixedDate = "20240305";
inline constexpr std::string_view kFixedStamp = "20240305060708.5";

using Field = std::pair<std::string, std::string>;  // tag, field text

// The fields of a MarcRecordText behind its leader, in record order.
inline std::vector<Field> Fields(std::string_view record) {
  std::vector<Field> out;
  if (record.size() < 24) return out;
  size_t p = record.find(RS, 24);
  while (p != std::string_view::npos) {
    size_t next = record.find(RS, p + 1);
    std::string_view field =
        record.substr(p + 1, (next == std::string_view::npos ? record.size() : next) - p - 1);
    out.emplace_back(std::string(field.substr(0, 3)), std::string(field.substr(3)));
    p = next;
  }
  return out;
}

// The fields with one tag, in record order.
inline std::vector<std::string> FieldsOf(std::string_view record, std::string_view tag) {
  std::vector<std::string> out;
  for (const Field& f : Fields(record)) {
    if (f.first == tag) out.push_back(f.second);
  }
  return out;
}

// A converter over its own state, the tables built as ConvertRecord builds
// them, the leader written, the clock fixed.
struct SeriesRun {
  explicit SeriesRun(std::string work) {
    convert::BuildVariantTable(state);
    convert::BuildPunctuationGroups(state);
    convert::BuildCountryCodeTable(state);
    state.workRecord = std::move(work);
    converter.SetLeader();
  }
  // Runs one builder and answers the fields it added.
  std::vector<Field> Run(void (convert::CSeriesConverter::*builder)()) {
    (converter.*builder)();
    return Fields(state.outputRecord);
  }
  convert::ScopedConversionClock clock{FixedTime()};
  convert::ConversionState state;
  convert::CSeriesConverter converter{state, "/app"};
};

// The warnings as lines (each must end with ESC; a missing ESC shows as an
// unterminated last line).
inline std::vector<std::string> WarningLines(std::string_view warnings) {
  std::vector<std::string> out;
  size_t begin = 0;
  while (begin < warnings.size()) {
    size_t end = warnings.find(ESC, begin);
    if (end == std::string_view::npos) {
      out.push_back(std::string(warnings.substr(begin)) + "<no ESC>");
      break;
    }
    out.emplace_back(warnings.substr(begin, end - begin));
    begin = end + 1;
  }
  return out;
}

}  // namespace series_test
