// The variable field editor: the tag, the two indicators and the content of
// any field without an editor of its own. The indicator edits offer the
// tag's allowed values in a list while they have the focus; the line under
// the tag says which indicators the tag does not define.
#pragma once

#include <string>
#include <vector>

#include "common/frames/plugin_dialog.h"
#include "indicator_tables.h"

class CVariableFieldDialog : public common::CPluginDialogOf<contracts::VariableFieldCall> {
 public:
  static constexpr int kGroupBox = 1001;
  static constexpr int kTagEdit = 1002;
  static constexpr int kDescription = 1003;
  static constexpr int kFirstEdit = 1004;
  static constexpr int kSecondEdit = 1005;
  static constexpr int kFirstList = 1006;
  static constexpr int kSecondList = 1007;
  static constexpr int kContentEdit = 1008;

  CVariableFieldDialog();

  std::string tag;
  std::string first;
  std::string second;
  std::string content;
  std::string description;
  std::vector<editors::IndicatorEntry> table;
  int ready = 0;

 protected:
  void OnSetUp() override;
  void OnOK() override;

 private:
  const std::string& FieldText() const { return call().fieldText; }
  // The field text's own indicators: characters 3 and 4 when character 5
  // is "@", else none.
  void FieldIndicators(std::string& one, std::string& two) const;
  void UpdateData(bool save);
  void ShowIndicatorChoices();
  void ShowDescription();
  bool Refuse(const std::string& text);
  void OnTagChange();
  void OnTagSetFocus();
  void OnIndicatorSetFocus(int edit, int list, int otherList);
  void OnIndicatorPicked(int list, int edit);
};
