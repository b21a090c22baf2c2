// The class-number bar below the bibliographic record: the class number
// (edit 1013) and edition (combo 1014) written into the working 690 field
// as they change, checked at once beside the conversion warnings and copied
// into the holdings field; the record's 686 fields in combo 1016.
#pragma once

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/record_document.h"

namespace workstation {

class ClassBar {
 public:
  ClassBar(ui::Dialog& dialog, MainState& state, RecordDocument& bib);

  void OnClassNumberChange();
  void OnEditionChange();

 private:
  ui::Dialog& dialog_;
  MainState& state_;
  RecordDocument& bib_;
};

// The working 690 field: the first 690 field with two blank indicators (a
// converter's own 690 is left as NII gave it); -1 without one.
int WorkingClassField(const RecordDocument& bib);
// The working 690 content for a number and an edition.
std::string ClassFieldContent(const std::string& number, const std::string& edition);
// A holdings field content with the value of "@d" (else "@f") replaced by
// the number; unchanged without either subfield.
std::string WithHoldingsClass(const std::string& content, const std::string& number);

}  // namespace workstation
