// The search-expression dialog: database, up to four terms with their keys
// and operators, and the history of first terms shown under term 1 while it
// has the focus.
#pragma once

#include <string>

#include "common/frames/plugin_dialog.h"
#include "search_fields.h"

class CSearchExpressionDialog : public common::CPluginDialogOf<contracts::FolderCall> {
 public:
  CSearchExpressionDialog();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // Members to controls (false) or back (true).
  void UpdateData(bool save);
  void ReadSearchDefaults();
  void LoadKeyHistory();
  void ShowKeyHistory();
  void HideKeyHistory();
  void OnKeyHistorySelChange();
  // Writes the history with term 1 on top; false after reporting a failure.
  bool SaveKeyHistory();

  keygbk::SearchFields fields_;
  std::string historySize_;   // EditKeyNo as it stands in the settings
};
