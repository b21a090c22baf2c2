// The road from a search expression to records on the screen: the search
// command (TavrinKeyGBK, then TavrinRomateNII), the hit list, the converted
// bibliographic record with its authority records, a click on another hit
// (SEARCHID) and a click on an author name.
#pragma once

#include <string>

#include "common/frames/sort_list.h"
#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/workspace_hooks.h"

namespace workstation {

class SearchPane {
 public:
  SearchPane(ui::Dialog& dialog, MainState& state, WorkspaceHooks hooks);

  void OnSearchNii();
  void OnHitClick();
  void FetchHitById(const std::string& database, const std::string& id);
  void OnAuthorClick();

 private:
  void ShowSearchAnswer();
  void ShowRecordAndAuthors();
  void ClearRecords();
  void SetBarEnabled(bool on);

  ui::Dialog& dialog_;
  MainState& state_;
  WorkspaceHooks hooks_;
  common::CSortListCtrl hits_;
};

}  // namespace workstation
