// CSeriesConverter: turns the work record of a serial into a CNMARC serial
// record. ConvertRecord prepares the tables, writes the leader and runs the
// field builders in their fixed order; each builder reads the work record,
// makes one field text and hands it to InsertField.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "convert/engine/conversion_state.h"

namespace convert {

class CSeriesConverter {
 public:
  CSeriesConverter(ConversionState& state, std::string applicationDirectory);
  virtual ~CSeriesConverter() = default;

  void ConvertRecord();
  // OutputRecord := the serial leader.
  void SetLeader();

  using Builder = void (CSeriesConverter::*)();
  // The field builders in the order they run.
  static std::span<const Builder> Builders();

 protected:
  ConversionState& state_;
  std::string applicationDirectory_;
  // Filled by the responsibility collection, read by the name builders.
  std::vector<std::string> responsibleNames_;
  std::vector<std::string> roleTexts_;
  std::vector<std::string> sourceLetters_;
};

inline constexpr std::string_view kSerialLeader = "00000nas0 2200000   45  ";

}  // namespace convert
