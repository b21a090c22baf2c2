// A dialog with the two record lists built as the main dialog builds them,
// for the row operations to work on without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "workstation/core/main_ids.h"
#include "tests/support/record_reading.h"
#include "workstation/workspace/record_document.h"

namespace records_test {

using testing_support::BodyOfTag;
using testing_support::FieldText;

// Holds the lists and the edit and combo controls that loading a record fills or clears, so tests
// can read the results back from the controls.
class RowsDialog : public ui::Dialog {
 public:
  RowsDialog() : ui::Dialog("CRowsDialog", "rows", ui::Rect{0, 0, 600, 400}) {
    using ui::Kind;
    // Columns are addressed by number: 0 the tag, 1 the indicators, 2 the content. Keep them in
    // step with CMainDialog::SetUpLists.
    for (int id : {workstation::IDC_BIB_FIELDS, workstation::IDC_AUTH_FIELDS}) {
      ui::Control& list = Add(Kind::ListView, id, ui::Rect{}, "", ui::kNoHeader);
      list.InsertColumn(-1, ui::Column{"字段", 32});
      list.InsertColumn(-1, ui::Column{"指示符", 24});
      list.InsertColumn(-1, ui::Column{"字段内容", 460});
    }
    Add(Kind::Edit, workstation::IDC_CLASS_NUMBER, ui::Rect{});
    Add(Kind::ComboBox, workstation::IDC_CLASS_EDITION, ui::Rect{}, "", ui::kDropDown);
    Add(Kind::ComboBox, workstation::IDC_TAG686, ui::Rect{}, "", ui::kDropDown);
    Add(Kind::ComboBox, workstation::IDC_LOAN_MODE, ui::Rect{}, "", ui::kDropDown);
    Add(Kind::Edit, workstation::IDC_BIB_WARNINGS, ui::Rect{}, "", ui::kMultiLine);
  }
  ui::Control& bib() { return Item(workstation::IDC_BIB_FIELDS); }
};

// The defaulted comparison takes in all three cells, which lets tests compare whole vectors of
// rows.
struct Row {
  std::string tag, indicators, content;
  bool operator==(const Row&) const = default;
};

// Returns every row, the label and the continuations included, so the caller drops what it doesn't
// want to compare.
inline std::vector<Row> RowsIn(const ui::Control& list) {
  std::vector<Row> rows;
  for (int r = 0; r < list.RowCount(); ++r) rows.push_back({list.CellText(r, 0), list.CellText(r, 1), list.CellText(r, 2)});
  return rows;
}

// GoogleTest finds this by argument-dependent lookup and prints a failed row as
// [tag|indicators|content], so it must stay in the same namespace as Row.
inline void PrintTo(const Row& r, std::ostream* os) { *os << "[" << r.tag << "|" << r.indicators << "|" << r.content << "]"; }

}  // namespace records_test
