#include "workstation/workspace/record_loading.h"

#include "catalog/record.h"
#include "common/pieces.h"
#include "common/user_rows.h"
#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_rows.h"

namespace workstation {

namespace {
// The label row, then the rows of each field the record text holds.
void FillRows(ui::Control& list, const std::string& text, int bytesPerRow) {
  ShowRows(list, list.RowCount(), 0, catalog::RowsOfRecord(catalog::FromRecordText(text), bytesPerRow));
}
}  // namespace

MainState::ModeFields OriginalModeFields(const MainState::ModeFields& u, const std::string& holdUnitC,
                                         const std::string& today) {
  MainState::ModeFields o;
  o.f035 = common::ReplaceAllAtBoundary(u.f035, "@a", "@z");
  // The date entered on file becomes today.
  o.f100 = u.f100.substr(0, 2) + today + (u.f100.size() > 10 ? u.f100.substr(10) : std::string());
  o.f801 = "@aCN@b" + holdUnitC + "@c" + today;
  return o;
}

void ClearBibRecord(ui::Dialog& dialog, MainState& state) {
  dialog.Item(IDC_BIB_FIELDS).DeleteAllRows();
  // A record without them must never carry the last record's values.
  state.unionFields = {};
  state.originalFields = {};
  state.holdingAccepted = false;
}

void LoadBibRecord(ui::Dialog& dialog, MainState& state, const std::string& recordText, const std::string& today) {
  const WorkspaceSettings& s = state.settings;
  ClearBibRecord(dialog, state);
  ui::Control& list = dialog.Item(IDC_BIB_FIELDS);
  FillRows(list, recordText, state.bytesPerRow);

  for (int row = 1; row < list.RowCount(); ++row) {
    std::string tag = list.CellText(row, kTagColumn);
    if (tag == "035") state.unionFields.f035 = list.CellText(row, kContentColumn);
    else if (tag == "100") state.unionFields.f100 = list.CellText(row, kContentColumn);
    else if (tag == "801") state.unionFields.f801 = list.CellText(row, kContentColumn);
  }
  state.originalFields = OriginalModeFields(state.unionFields, s.holdUnitC, today);

  if (s.holdUseIS) AppendFieldRows(list, s.holdBKTag + s.holdInitS, state.bytesPerRow);

  ui::Control& ndc = dialog.Item(IDC_TAG686);
  ndc.ResetContent();
  for (int row = 1; row < list.RowCount(); ++row)
    if (list.CellText(row, kTagColumn) == "686") ndc.AddItem(list.CellText(row, kContentColumn));
  ndc.SetText(ndc.ItemCount() > 0 ? ndc.items().front() : std::string());

  dialog.Item(IDC_CLASS_EDITION).SetText(s.clasVerSE);
  dialog.Item(IDC_CLASS_NUMBER).SetText("");

  // The working 690 in front of the first field above 690.
  for (int row = 1; row < list.RowCount(); ++row) {
    if (list.CellText(row, kTagColumn) > "690") {
      list.InsertRow(row, "690");
      list.SetCellText(row, kIndicatorColumn, "  ");
      list.SetCellText(row, kContentColumn, "@a@v" + s.clasVerSE);
      break;
    }
  }

  if (common::FlagAt(state.login.userFlags, common::kFlagWorkMode) == 'C') {
    dialog.Item(IDC_LOAN_MODE).SetText(s.loanSelec);
    AppendFieldRows(list, s.LoanLabel() + common::GetCharField(s.loanSelec, '_', 1), state.bytesPerRow);
  }
}

void LoadAuthRecord(ui::Dialog& dialog, const MainState& state, const std::string& recordText) {
  ui::Control& list = dialog.Item(IDC_AUTH_FIELDS);
  list.DeleteAllRows();
  FillRows(list, recordText, state.bytesPerRow);
}

}  // namespace workstation
