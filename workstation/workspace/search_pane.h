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

  // The last search as the status pane shows it: "[databases] expression".
  const std::string& status() const { return status_; }

 private:
  // niiAnswer: the content of the NII plug-in's answer.
  void ShowSearchAnswer(const std::string& niiAnswer);
  // The answer read once by the caller (it may hold a large record).
  void ShowRecordAndAuthors(const catalog::NiiAnswer& answer);
  void ClearRecords();
  void SetBarEnabled(bool on);

  ui::Dialog& dialog_;
  MainState& state_;
  RecordDocuments& records_;
  WorkspaceHooks hooks_;
  common::CSortListCtrl hits_;
  // The last search's record kind, asked again for a click on another hit.
  std::string recordKind_;
  std::string status_;
  // Converter answers of the shown record's author records, in order, and
  // for each row of list 1023 the answer it shows.
  std::vector<std::string> authorityAnswers_;
  std::vector<int> authorRowAnswer_;
};

// The author list's names of an authority record text: one for each 200 and
// 210 field, what follows its "@a" with "@b" and "@f" made blanks.
std::vector<std::string> AuthorListNames(const std::string& record);

}  // namespace workstation
