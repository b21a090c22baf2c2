// Editing a record through its rows: a double-click on a field opens the
// editor plug-in of its tag, the popup of the bibliographic list inserts,
// deletes, changes and moves fields. The rows name the field; the change
// goes to the record's document. The label row always stays row 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/record_rows.h"
#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/record_document.h"

namespace workstation {

// What an editor takes and gives back.
enum class EditorKind {
  Label,      // the record label (column 2 of row 0)
  Coded,      // a coded field's body: indicators and content
  Variable,   // a tagged field text, with "Books" or "Author"
};

struct FieldEditor {
  const char* plugin;
  EditorKind kind;
  const char* loadCode;     // the library did not load
  const char* answerCode;   // the editor answered a failure
  const char* operation;    // the failure text's opening
};

// The editor of a tag in a list (any tag: the variable-field editor serves
// those without an editor of their own).
FieldEditor EditorFor(RecordList list, const std::string& tag);
// Tags a double-click leaves alone: the fields the workspace keeps itself.
bool OpensNoEditor(RecordList list, const std::string& tag);

// Why an editor's content must not be written back (GBK), or empty: no byte
// below 0x20, a label of exactly 24 bytes, a coded field of 2 bytes or more,
// a tagged field text opening with three digits.
std::string RefusedContent(EditorKind kind, const std::string& content);

// The field popup's items for the current row of the bibliographic rows.
struct FieldMenuStates {
  bool insert = false, remove = false, modify = false, up = false, down = false;
};
FieldMenuStates FieldMenuStatesAt(const std::vector<catalog::RecordRow>& rows, int current);
// Menu 181's first popup "编辑管理" with those states.
ui::MenuItem FieldPopupMenu(const FieldMenuStates& states);

// The rows of the field whose field row is row (0 for any other row).
int FieldRowCount(const RecordDocument& record, int row);
// Moves the field whose field row is row in front of the field above it, or
// behind the one below it; false when the move would take it past the label
// row or the end, or row is no field row.
bool MoveFieldUp(RecordDocument& record, int row);
bool MoveFieldDown(RecordDocument& record, int row);
// Deletes the field whose field row is row with its continuation rows.
void DeleteField(RecordDocument& record, int row);

class FieldEditing {
 public:
  FieldEditing(ui::Dialog& dialog, MainState& state, RecordDocuments& records);

  void OnEditBibField();
  void OnEditAuthField();
  void OnBibFieldRightClick();
  void OnInsertField();
  void OnDeleteField();
  void OnModifyField();
  void OnMoveFieldUp();
  void OnMoveFieldDown();
  void EditField(RecordList list, int row, const std::string& tag);
  // The lists were filled again: no current row.
  void ForgetCurrentRows();

 private:
  RecordDocument& RecordOf(RecordList list) { return records_.Of(list); }
  // The first selected row, else the kept one while it still shows the
  // same row; -1 when there is none.
  int TakeCurrentRow(RecordList list);
  // The kept row while it still shows what it showed, else -1.
  int KeptRow(RecordList list);
  void OnEditField(RecordList list);
  // The current row of list 1008 for a popup command, or -1.
  int BibCurrentRow();
  void KeepCurrent(RecordList list, int row);
  // Calls the editor; the content to write back, or nullopt (cancelled,
  // failed, refused: reported where the user must know).
  std::optional<std::string> CallEditor(const FieldEditor& editor, RecordList list, const std::string& value);

  struct Current {
    int row = -1;
    std::string tag, content;   // what the row showed, to notice a refill
  };
  ui::Dialog& dialog_;
  MainState& state_;
  RecordDocuments& records_;
  Current current_[2];
};

}  // namespace workstation
