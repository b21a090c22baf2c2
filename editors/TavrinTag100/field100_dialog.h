// The field 100 editor: the general processing data. Nine elements are
// picked from their codes; the three dates (entered, date 1, date 2) are
// typed or picked in a month calendar shown in the list's place.
#pragma once

#include "editors/coded_field/coded_field_dialog.h"

const editors::CodedFieldTemplate& Field100Template();

class CField100Dialog : public editors::CCodedFieldDialog {
 public:
  static constexpr int kCalendar = 1029;

  CField100Dialog();

 protected:
  void OnSetUp() override;
  void OnOK() override;
  void OnTimer(int id) override;
  void OnElementSetFocus(int k) override;
  void OnCodeListSelChange() override;

 private:
  static bool IsDate(int k) { return k == 0 || k == 2 || k == 3; }
  void ShowCalendar(bool calendar);
  void SelectCalendarDate(int k);
  void WriteDate(int k, const std::string& value);
  void OnDateSetFocus(int k);
  void OnDateKillFocus(int k);
  void OnCalendarSelChange();
};
