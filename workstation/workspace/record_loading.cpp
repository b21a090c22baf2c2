/*
 * Puts a record text into the bibliographic document and into the state that later cataloguing
 * choices draw on. Loading first clears the document and the kept values, then copies 035, 100 and
 * 801 from the rows, and after that adds fields and fills the class and 686 controls. The kept
 * values are read before any field is added, so they hold what the record text itself brought.
 */
#include "workstation/workspace/record_loading.h"

#include "catalog/record.h"
#include "common/pieces.h"
#include "common/user_rows.h"
#include "workstation/core/main_ids.h"

namespace workstation {

// With today as 20240105, an f100 of "@a20231231d2023" becomes "@a20240105d2023": two bytes stay,
// the next eight give way to the date, and the rest follows from byte 10. An empty f100 yields the
// bare date.
MainState::ModeFields OriginalModeFields(const MainState::ModeFields& u, const std::string& holdUnitC,
                                         const std::string& today) {
  MainState::ModeFields o;
  o.f035 = common::ReplaceAllAtBoundary(u.f035, "@a", "@z");
  // The date entered on file becomes today.
  o.f100 = u.f100.substr(0, 2) + today + (u.f100.size() > 10 ? u.f100.substr(10) : std::string());
  o.f801 = "@aCN@b" + holdUnitC + "@c" + today;
  return o;
}

void ClearBibRecord(RecordDocument& bib, MainState& state) {
  bib.Clear();
  // A record without them must never carry the last record's values.
  state.unionFields = {};
  state.originalFields = {};
  state.holdingAccepted = false;
}

void LoadBibRecord(ui::Dialog& dialog, MainState& state, RecordDocument& bib, const std::string& recordText,
                   const std::string& today) {
  const WorkspaceSettings& s = state.settings;
  ClearBibRecord(bib, state);
  bib.Load(recordText);

  // The values as the field rows show them, the last of a tag kept.
  for (const catalog::RecordRow& row : bib.rows()) {
    if (row.tag == "035") state.unionFields.f035 = row.content;
    else if (row.tag == "100") state.unionFields.f100 = row.content;
    else if (row.tag == "801") state.unionFields.f801 = row.content;
  }
  state.originalFields = OriginalModeFields(state.unionFields, s.holdUnitC, today);

  if (s.holdUseIS) bib.Append(catalog::Field::FromTaggedText(s.holdBKTag + s.holdInitS));

  ui::Control& ndc = dialog.Item(IDC_TAG686);
  ndc.ResetContent();
  for (const catalog::RecordRow& row : bib.rows())
    if (row.tag == "686") ndc.AddItem(row.content);
  ndc.SetText(ndc.ItemCount() > 0 ? ndc.items().front() : std::string());

  dialog.Item(IDC_CLASS_EDITION).SetText(s.clasVerSE);
  dialog.Item(IDC_CLASS_NUMBER).SetText("");

  // The working 690 in front of the first field above 690.
  for (int n = 0; n < bib.FieldCount(); ++n) {
    // Tags compare as text. With fields 686, 690 and 701 the new one goes in at index 2, behind
    // the 690 already there. The loop ends after the insertion, as the same 701 would otherwise
    // match again at the next index.
    if (bib.field(n).tag() > "690") {
      bib.Insert(n, catalog::Field::FromBody("690", "  @a@v" + s.clasVerSE));
      break;
    }
  }

  if (common::FlagAt(state.login.userFlags, common::kFlagWorkMode) == 'C') {
    dialog.Item(IDC_LOAN_MODE).SetText(s.loanSelec);
    bib.Append(catalog::Field::FromTaggedText(s.LoanLabel() + common::GetCharField(s.loanSelec, '_', 1)));
  }
}

void LoadAuthRecord(RecordDocument& auth, const std::string& recordText) { auth.Load(recordText); }

}  // namespace workstation
