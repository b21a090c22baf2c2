// Record texts as the converters hand them over, with what the one reader of
// them gives: the label, each field as a tagged field text, and the rows a
// record list shows at 70 bytes a row. The core's and the workspace's tests
// both read them.
#pragma once

#include <string>
#include <vector>

#include "catalog/record_rows.h"

namespace testing_support {

struct RecordTextCase {
  const char* name;
  std::string text;
  std::string label;
  std::vector<std::string> fields;
  std::vector<catalog::RecordRow> rows;
};

inline constexpr int kCaseBytesPerRow = 70;

inline std::vector<RecordTextCase> RecordTextCases() {
  const std::string label = "01234nam0 2200277   450 ";
  const catalog::RecordRow labelRow{"HAD", "", label};
  const std::string long330 = "@a" + std::string(150, 'x');
  return {
      {"the label alone", label, label, {}, {labelRow}},
      {"a field without indicators", label + "\x1E" "001BA33829470", label, {"001BA33829470"},
       {labelRow, {"001", "", "BA33829470"}}},
      {"two RS in a row add no field", label + "\x1E\x1E" "2001 @aTitle", label, {"2001 @aTitle"},
       {labelRow, {"200", "1 ", "@aTitle"}}},
      {"a trailing RS adds no field", label + "\x1E" "001A" "\x1E", label, {"001A"}, {labelRow, {"001", "", "A"}}},
      {"US from position 5 reads as @", "0\x1F" "234nam0 2200277   450 " "\x1E" "200  \x1F" "aX\x1F" "bY",
       "0\x1F" "234nam0 2200277   450 ", {"200  @aX@bY"}, {{"HAD", "", "0\x1F" "234nam0 2200277   450 "}, {"200", "  ", "@aX@bY"}}},
      {"a short tag and nothing else", label + "\x1E" "20", label, {"20"}, {labelRow, {"20", "", ""}}},
      {"indicators and no subfield mark", label + "\x1E" "2001 x", label, {"2001 x"}, {labelRow, {"200", "", "1 x"}}},
      {"continuation rows", label + "\x1E" "330  " + long330 + "\x1E" "801 0@aCN", label,
       {"330  " + long330, "801 0@aCN"},
       {labelRow, {"330", "  ", long330.substr(0, 70)}, {"", "", long330.substr(70, 70)}, {"", "", long330.substr(140)},
        {"801", " 0", "@aCN"}}},
  };
}

}  // namespace testing_support
