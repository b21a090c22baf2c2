// Which workspace commands are open, with the cataloguing mode string: four
// letters Y or N for "原始编目", "联合编目", "提交馆藏（NII）" and "保存书目"
// ("YNYN" union cataloguing, "NYNY" original, "NNNN" while no record is
// loaded). Every change of state goes through here; Mirror puts it into the
// menu and the toolbar together.
#pragma once

#include <map>
#include <string>

#include "platform/ui/ui.h"

namespace workstation {

class CommandStates {
 public:
  void SetUserFlags(std::string flags) { flags_ = std::move(flags); }
  const std::string& mode() const { return mode_; }
  bool Enabled(int command) const;

  // Entering the workspace: every command grey, then those of the user's
  // rights open (search and the handle command wait for a handle).
  void EnterWithRights();
  // The day's NII session handle is there, or not.
  void HandleReady();
  void HandleMissing();

  void ResetCommandStates();     // a record was loaded
  // The bibliographic list was emptied: a tab switch must open none of the
  // four record commands until the next record is loaded.
  void RecordCleared() { mode_ = kNoRecordMode; }
  void DisableWorkCommands();    // an NII request starts
  void OriginalCataloguing();
  void UnionCataloguing();
  void HoldingsAccepted();       // accepted, or already there
  void HoldingsRefused();
  void BibliographicSaved();
  void SearchFoundNothing();
  // The message commands back to rights 7 and 8, however a request ended.
  void RestoreMessageCommands();
  void ShowBibliographicTab();
  void ShowAuthorityTab(bool authorityHasRows);

  // Menu items and tool buttons follow the states.
  void Mirror(ui::Dialog& dialog, int toolbarId) const;

 private:
  bool Right(int position) const;
  void Set(int command, bool on) { enabled_[command] = on; }
  void SetWhenRight(int command, int position) {
    if (Right(position)) Set(command, true);
  }

  std::string flags_;
  static constexpr const char* kNoRecordMode = "NNNN";
  std::string mode_ = kNoRecordMode;
  std::map<int, bool> enabled_;
};

}  // namespace workstation
