// Saving the shown records: the bibliographic record of list 1008 and the
// authority record of list 1009 as ISO 2709 records, appended to the
// exchange files or added to the temporary database by the user's mode;
// a saved bibliographic record is then logged on the project server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/record_rows.h"
#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/record_document.h"
#include "workstation/workspace/workspace_hooks.h"

namespace workstation {

// The tags of the fields whose content holds a "@?" mark, one blank between
// them, each field once; and the first row that holds one (-1 for none).
struct QueryMarks {
  std::string tags;
  int firstRow = -1;
};
QueryMarks FindQueryMarks(const std::vector<catalog::RecordRow>& rows);

// The record log of a saved bibliographic record, items joined by "〓":
// the NII ID, then location and class number when the holding was
// accepted in union cataloguing, the save target "ISO" or "DBS", and "T"
// for a training user.
struct RecordLogItems {
  std::string recordId;
  bool withHolding = false;
  std::string location, classNumber;
  bool toDatabase = false;
  bool training = false;
};
std::string RecordLogContent(const RecordLogItems& items);

class Saving {
 public:
  Saving(ui::Dialog& dialog, MainState& state, RecordDocuments& records, WorkspaceHooks hooks);

  void OnSaveBibRecord();
  void OnSaveAuthRecord();

 private:
  bool Confirmed(const std::string& text);
  // The ISO 2709 record of a document, or nullopt after the refusal's box.
  std::optional<std::string> BuildRecord(const RecordDocument& record);
  // Stores the record; the result text, or nullopt after the failure's box.
  std::optional<std::string> Store(bool authority, const std::string& record);
  RecordLogItems LogItems() const;
  // The record log and the message check in one load of the project-server
  // client; failures are reported and end only these steps.
  void LogAndCheckMessages();

  ui::Dialog& dialog_;
  MainState& state_;
  RecordDocuments& records_;
  WorkspaceHooks hooks_;
};

}  // namespace workstation
