// Small helpers for the conversion engine tests.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_text.h"

namespace engine_test {

inline constexpr char RS = 0x1E;
inline constexpr char FS = 0x1C;
inline constexpr char ESC = 0x1B;

// Each item behind an RS: Items({"ISBN=1", "VOL=2"}) is RS ISBN=1 RS VOL=2.
inline std::string Items(std::initializer_list<std::string_view> items) {
  std::string out;
  for (std::string_view item : items) {
    out.push_back(RS);
    out.append(item);
  }
  return out;
}

// A state with every table built, as during a conversion.
inline convert::ConversionState BuiltState() {
  convert::ConversionState state;
  convert::BuildVariantTable(state);
  convert::BuildPunctuationGroups(state);
  convert::BuildCountryCodeTable(state);
  return state;
}

// The tables built and a toolkit over them.
struct Toolkit {
  convert::ConversionState state = BuiltState();
  convert::CRecordText rt{state};
};

}  // namespace engine_test
