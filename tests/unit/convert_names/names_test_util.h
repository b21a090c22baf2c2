// A serial converter over a conversion state with every table built, with
// its responsibility lists open to the tests, and small record builders.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/builders/series_converter.h"
#include "convert/engine/conversion_state.h"
#include "convert/engine/record_text.h"
#include "tests/unit/convert_engine/engine_test_util.h"

namespace names_test {

using engine_test::BuiltState;
using engine_test::ESC;
using engine_test::Items;
using engine_test::RS;

class OpenConverter : public convert::CSeriesConverter {
 public:
  using CSeriesConverter::CSeriesConverter;
  using CSeriesConverter::responsibleNames_;
};

// A work record of the given items.
inline std::string Record(std::initializer_list<std::string_view> items) {
  return "_DBNAME_=SERIAL" + Items(items);
}

// An output record: the serial leader and the fields (tag, field text).
inline std::string Output(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  std::string out(convert::kSerialLeader);
  for (const auto& [tag, text] : fields) {
    out.push_back(RS);
    out.append(tag).append(text);
  }
  return out;
}

// Every field of the output record with this tag, in order.
inline std::vector<std::string> Fields(const convert::ConversionState& state, std::string_view tag) {
  convert::ConversionState copy = state;
  convert::CRecordText rt(copy);
  std::vector<std::string> out;
  for (int n = 0;; ++n) {
    std::string f = rt.GetField(state.outputRecord, tag, n);
    if (f.empty()) break;
    out.push_back(std::move(f));
  }
  return out;
}

// The tags of the output record's fields, in order.
inline std::vector<std::string> Tags(const convert::ConversionState& state) {
  std::vector<std::string> tags;
  const std::string& r = state.outputRecord;
  for (size_t i = convert::kSerialLeader.size(); i < r.size(); ++i) {
    if (r[i] == RS && i + 3 < r.size()) tags.push_back(r.substr(i + 1, 3));
  }
  return tags;
}

// A converter whose output record holds the leader, as after SetLeader.
struct Converter {
  Converter() { state.outputRecord.assign(convert::kSerialLeader); }
  convert::ConversionState state = BuiltState();
  OpenConverter conv{state, "/app"};
  convert::CRecordText rt{state};
};

}  // namespace names_test
