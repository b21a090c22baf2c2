/*
 * Edits a coded field in which elements 0, 2 and 3 are dates and the others are picked from the
 * base class's code list. Focus decides which control shows: entering a date edit brings up the
 * calendar, entering a coded element brings back the list. Typed and picked dates both pass
 * through WriteDate, which puts them into the field text that OK returns.
 */
#include "field100_dialog.h"

#include "calendar_dates.h"
#include "platform/plugin/export.h"

using editors::CCodedFieldDialog;

CField100Dialog::CField100Dialog() : CCodedFieldDialog(Field100Template()) {
  Add(ui::Kind::MonthCalendar, kCalendar, ui::FromDialogUnits(120, 29, 129, 92), "", ui::kNoToday);
  Item(EditId(0)).SetStyle(ui::kDigitsOnly, true);
  for (int k : {0, 2, 3}) {
    Bind(EditId(k), ui::Notify::FocusGained, [this, k](const ui::Event&) { OnDateSetFocus(k); });
    Bind(EditId(k), ui::Notify::FocusLost, [this, k](const ui::Event&) { OnDateKillFocus(k); });
  }
  On(kCalendar, ui::Notify::DatePicked, &CField100Dialog::OnCalendarSelChange);
}

void CField100Dialog::ShowCalendar(bool calendar) {
  Item(listId()).Show(!calendar);
  Item(kCalendar).Show(calendar);
}

void CField100Dialog::SelectCalendarDate(int k) {
  // Set from code: the calendar notifies nothing.
  const std::string& value = values[k];
  Item(kCalendar).SetDate(k == 0 ? editors::DateOfFullDate(value) : editors::DateOfYear(value));
}

void CField100Dialog::OnSetUp() {
  tagText = "100";
  Item(kTagLabel).SetText(tagText);
  field.fieldText = call().fieldText;
  ShowFieldText();
  InitFieldTables();
  ShowCalendar(true);
  // Has to come before SelectCalendarDate(0), which reads values[0].
  ShowElement(0);
  SelectCalendarDate(0);
  for (int k = 1; k < static_cast<int>(values.size()); ++k) ShowElement(k);
  SetColours();
  StartListing();
}

void CField100Dialog::OnTimer(int id) {
  // While a date is current the focus stays where the user put it.
  if (id == IDT_FOCUS_ELEMENT && IsDate(field.currentElement)) {
    // A timer armed for a coded element may still be pending when a date edit is entered; killing
    // it here keeps it from moving the focus.
    KillTimer(IDT_FOCUS_ELEMENT);
    return;
  }
  CCodedFieldDialog::OnTimer(id);
}

void CField100Dialog::OnElementSetFocus(int k) {
  ShowCalendar(false);
  CCodedFieldDialog::OnElementSetFocus(k);
}

void CField100Dialog::OnCodeListSelChange() {
  if (IsDate(field.currentElement)) {
    SetTimer(IDT_FOCUS_ELEMENT, 100);
    return;
  }
  CCodedFieldDialog::OnCodeListSelChange();
}

void CField100Dialog::OnDateSetFocus(int k) {
  field.currentElement = k;
  Item(listId()).ResetContent();
  ShowCalendar(true);
  values[k] = Item(EditId(k)).text();
  SelectCalendarDate(k);
}

void CField100Dialog::WriteDate(int k, const std::string& value) {
  // An empty code writes the value whole.
  values[k] = ApplyCodeAtCursor("", value, k);
  Item(EditId(k)).SetText(values[k]);
}

void CField100Dialog::OnDateKillFocus(int k) {
  std::string value = Item(EditId(k)).text();
  int length = field.ElementLength(k);
  // Blanks fill a short entry so that later elements keep their offsets: "19" in a four-character
  // year becomes "19" and two blanks.
  if (static_cast<int>(value.size()) < length) value.resize(length, ' ');
  WriteDate(k, value);
}

void CField100Dialog::OnCalendarSelChange() {
  // The current element stays set while the focus moves to the calendar. 15 March 2024 is written
  // as "20240315" into element 0, but as "2024" into 2 or 3.
  int k = field.currentElement;
  if (!IsDate(k)) return;
  const ui::Date& date = Item(kCalendar).date();
  WriteDate(k, k == 0 ? editors::FullDateText(date) : editors::YearText(date));
}

void CField100Dialog::OnOK() {
  // Enter in a date edit closes the dialog without the focus leaving it:
  // what was typed is written first, as leaving the edit would.
  int k = ElementOfEdit(focus());
  if (k >= 0 && IsDate(k)) OnDateKillFocus(k);
  CCodedFieldDialog::OnOK();
}

TAVRIN_PLUGIN_EXPORT(TavrinTag100, common::RunPluginDialog<CField100Dialog>)
