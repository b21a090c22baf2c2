// The road from a search expression to records on the screen: the search
// command (TavrinKeyGBK, then TavrinRomateNII), the hit list, the converted
// bibliographic record with its authority records, a click on another hit
// (SEARCHID) and a click on an author name.
#pragma once

#include <string>
#include <vector>

#include "catalog/nii_answer.h"
#include "common/frames/sort_list.h"
#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/record_document.h"
#include "workstation/workspace/workspace_hooks.h"

namespace workstation {

class SearchPane {
 public:
  SearchPane(ui::Dialog& dialog, MainState& state, RecordDocuments& records, WorkspaceHooks hooks);

  void OnSearchNii();
  void OnHitClick();
  void FetchHitById(const std::string& database, const std::string& id);
  void OnAuthorClick();

 private:
  void ShowSearchAnswer();
  // The answer read once by the caller (it may hold a large record).
  void ShowRecordAndAuthors(const catalog::NiiAnswer& answer);
  void ClearRecords();
  void SetBarEnabled(bool on);

  ui::Dialog& dialog_;
  MainState& state_;
  RecordDocuments& records_;
  WorkspaceHooks hooks_;
  common::CSortListCtrl hits_;
};

// The author list's names of an authority record text: one for each 200 and
// 210 field, what follows its "@a" with "@b" and "@f" made blanks.
std::vector<std::string> AuthorListNames(const std::string& record);

}  // namespace workstation
