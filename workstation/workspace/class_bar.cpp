/*
 * Keeps the working 690 field in step with the class number and edition controls. Each handler
 * rebuilds the whole content: the half that changed comes from its control, the other half is read
 * back from the field. A new number also goes into the first 905 field and is checked for the
 * warnings line. The field is looked up again on every event, so no index outlives a change to the
 * record. The bound handlers hold this, so the bar must live as long as the dialog sends events.
 */
#include "workstation/workspace/class_bar.h"

#include "catalog/class_number.h"
#include "common/pieces.h"
#include "workstation/core/main_ids.h"

namespace workstation {

namespace {
// The last "@v" of a working 690 content: a typed number may hold "@v" too,
// the one-character edition never does.
size_t EditionMark(const std::string& content) {
  // Number "X@v1" with edition "4" is stored as "@aX@v1@v4": the marks stand at 3 and 6, and 6 is
  // the answer.
  size_t last = std::string::npos;
  for (size_t at = common::FindAtBoundary(content, "@v"); at != std::string::npos;
       at = common::FindAtBoundary(content, "@v", at + 2))
    last = at;
  return last;
}

// The edition of a working 690 content: what follows its last "@v".
std::string EditionOf(const std::string& content) {
  size_t v = EditionMark(content);
  return v == std::string::npos ? std::string() : content.substr(v + 2);
}
}  // namespace

int WorkingClassField(const RecordDocument& bib) {
  for (int n = 0; n < bib.FieldCount(); ++n)
    if (bib.field(n).tag() == "690" && bib.field(n).indicators() == "  ") return n;
  return -1;
}

std::string ClassFieldContent(const std::string& number, const std::string& edition) {
  return "@a" + number + "@v" + edition;
}

std::string WithHoldingsClass(const std::string& content, const std::string& number) {
  size_t mark = common::FindAtBoundary(content, "@d");
  if (mark == std::string::npos) mark = common::FindAtBoundary(content, "@f");
  if (mark == std::string::npos) return content;
  // Only the value up to the next "@" is exchanged: "@aX@dOLD@eY" with H319 gives "@aX@dH319@eY".
  size_t next = common::FindAtBoundary(content, "@", mark + 2);
  return content.substr(0, mark + 2) + number + (next == std::string::npos ? std::string() : content.substr(next));
}

ClassBar::ClassBar(ui::Dialog& dialog, MainState& state, RecordDocument& bib)
    : dialog_(dialog), state_(state), bib_(bib) {
  dialog_.Bind(IDC_CLASS_NUMBER, ui::Notify::TextChanged, [this](const ui::Event&) { OnClassNumberChange(); });
  dialog_.Bind(IDC_CLASS_EDITION, ui::Notify::SelChanged, [this](const ui::Event&) { OnEditionChange(); });
  dialog_.Bind(IDC_CLASS_EDITION, ui::Notify::FocusGained, [this](const ui::Event&) {
    int n = WorkingClassField(bib_);
    if (n >= 0) bib_.list().EnsureVisible(bib_.RowOfField(n));
  });
  dialog_.Bind(IDC_TAG686, ui::Notify::FocusGained, [this](const ui::Event&) {
    for (int n = 0; n < bib_.FieldCount(); ++n)
      if (bib_.field(n).tag() == "686") bib_.list().EnsureVisible(bib_.RowOfField(n));
  });
}

void ClassBar::OnClassNumberChange() {
  std::string number = dialog_.GetItemText(IDC_CLASS_NUMBER);
  int n = WorkingClassField(bib_);
  if (n >= 0) {
    bib_.list().EnsureVisible(bib_.RowOfField(n));
    bib_.SetContent(n, ClassFieldContent(number, EditionOf(bib_.ContentOf(n))));
  }
  // Built anew from state_.warnings, which stays unchanged, so checks of earlier numbers do not
  // pile up while the user types.
  dialog_.Item(IDC_BIB_WARNINGS).SetText(state_.warnings + catalog::CheckClassNumber(number));
  int holdings = bib_.FirstFieldOfTag("905");
  if (holdings >= 0) {
    bib_.list().EnsureVisible(bib_.RowOfField(holdings));
    bib_.SetContent(holdings, WithHoldingsClass(bib_.ContentOf(holdings), number));
  }
}

void ClassBar::OnEditionChange() {
  ui::Control& combo = dialog_.Item(IDC_CLASS_EDITION);
  if (combo.selection() < 0) return;
  int n = WorkingClassField(bib_);
  if (n < 0) return;
  bib_.list().EnsureVisible(bib_.RowOfField(n));
  std::string content = bib_.ContentOf(n);
  size_t v = EditionMark(content);
  // For "@aH319@v4" the mark is at 6, so 4 bytes from position 2 give H319. Content under 2 bytes
  // must not reach substr(2), which could throw.
  std::string number = content.size() < 2 ? std::string()
                                          : content.substr(2, v == std::string::npos ? std::string::npos : v - 2);
  bib_.SetContent(n, ClassFieldContent(number, combo.SelectedItem()));
}

}  // namespace workstation
