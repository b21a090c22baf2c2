/*
 * Runs an editor for a text of fixed-position codes from a template that gives the layout, the
 * elements and the codes. The member field holds the text and the cursor; values and the edits
 * mirror its elements. Entering a coded element lists its codes and arms a timer, whose tick
 * selects the characters the next pick replaces. A pick goes through ApplyCodeAtCursor into the
 * field text and arms the timer again, which takes the focus from the list back to the edit. OK
 * answers with the field text.
 */
#include "editors/coded_field/coded_field_dialog.h"

#include "common/plugin_result.h"

namespace editors {
namespace {

common::FrameOptions CodedFieldOptions(const CodedFieldTemplate& t) {
  common::FrameOptions options;
  options.section = t.section;
  options.relayWhen = "1";
  for (int id = CCodedFieldDialog::kGroupBox; id <= t.listId; ++id) options.fontControls.push_back(id);
  return options;
}

ui::Rect Du(const ui::Rect& r) { return ui::FromDialogUnits(r.left, r.top, r.width, r.height); }

}  // namespace

CCodedFieldDialog::CCodedFieldDialog(const CodedFieldTemplate& t)
    : CPluginDialogOf(t.className, t.caption, ui::FromDialogUnits(0, 0, t.width, t.height), CodedFieldOptions(t)),
      template_(t) {
  SetFont(ui::Font{"宋体", 12, false});
  Add(ui::Kind::Button, ui::IDOK, Du(t.ok), "确定", ui::kDefaultButton);
  Add(ui::Kind::Button, ui::IDCANCEL, Du(t.cancel), "放弃");
  Add(ui::Kind::GroupBox, kGroupBox, Du(t.group));
  Add(ui::Kind::Static, kTagLabel, Du(t.tagLabel), t.tag, ui::kAlignRight);
  Add(ui::Kind::Static, kFieldLabel, Du(t.fieldLabel));
  for (size_t k = 0; k < t.elements.size(); ++k) {
    const ElementDef& e = t.elements[k];
    int id = static_cast<int>(k);
    Add(ui::Kind::Static, LabelId(id), Du(e.labelAt), e.label, ui::kAlignRight);
    // A delay above zero marks an element filled from the list: read-only, with the focus handler
    // bound below. With zero the edit can be typed into and gets no handler here.
    Add(ui::Kind::Edit, EditId(id), Du(e.editAt), "", e.delay > 0 ? ui::kReadOnly : ui::kNoStyle)
        .SetLimit(e.length);
    if (e.delay > 0) Bind(EditId(id), ui::Notify::FocusGained, [this, id](const ui::Event&) { OnElementSetFocus(id); });
  }
  Add(ui::Kind::ListBox, t.listId, Du(t.list));
  On(t.listId, ui::Notify::SelChanged, &CCodedFieldDialog::OnCodeListSelChange);
  values.assign(t.elements.size(), std::string());
}

int CCodedFieldDialog::ElementOfEdit(int id) const {
  // Edit ids are two apart: EditId(0) + 2 is element 1, while EditId(0) + 1 is no edit and gives
  // -1.
  int offset = id - EditId(0);
  if (offset < 0 || offset % 2 != 0 || offset / 2 >= static_cast<int>(values.size())) return -1;
  return offset / 2;
}

void CCodedFieldDialog::InitFieldTables() {
  field.slots.clear();
  field.codes.clear();
  for (const auto& e : template_.elements) field.AddSlot(e.start, e.length);
  for (const auto& row : template_.codes) field.AddCode(row.element, row.text);
}

void CCodedFieldDialog::UpdateData(bool save) {
  for (size_t k = 0; k < values.size(); ++k) {
    ui::Control& edit = Item(EditId(static_cast<int>(k)));
    if (save) values[k] = edit.text();
    else edit.SetText(values[k]);
  }
}

void CCodedFieldDialog::ShowElement(int k) {
  values[k] = field.ElementText(k);
  Item(EditId(k)).SetText(values[k]);
}

void CCodedFieldDialog::ShowFieldText() { Item(kFieldLabel).SetText(field.fieldText); }

void CCodedFieldDialog::FillCodeList() { Item(listId()).SetItems(field.FillCodeList()); }

void CCodedFieldDialog::SetColours() {
  std::vector<int> ids = {kTagLabel, kFieldLabel};
  for (size_t k = 0; k < values.size(); ++k) ids.push_back(EditId(static_cast<int>(k)));
  for (int id : ids) Item(id).SetColours(kCodeColour, ui::Rgb(255, 255, 255));
}

void CCodedFieldDialog::StartListing() {
  field.lastListing.clear();
  field.lastListingElement = -1;
  field.subPosition = 0;
  field.currentElement = 0;
  FillCodeList();
  SetTimer(IDT_FOCUS_ELEMENT, 100);
  // The first control of the template has the focus until the first tick.
  SetFocus(ui::IDOK);
}

void CCodedFieldDialog::OnSetUp() {
  tagText = template_.tag;
  Item(kTagLabel).SetText(tagText);
  field.fieldText = call().fieldText;
  ShowFieldText();
  // The tables must be loaded before ShowElement, which cuts the field text by the slots.
  InitFieldTables();
  for (int k = 0; k < static_cast<int>(values.size()); ++k) ShowElement(k);
  SetColours();
  StartListing();
}

void CCodedFieldDialog::OnElementSetFocus(int k) {
  field.currentElement = k;
  FillCodeList();
  SetTimer(IDT_FOCUS_ELEMENT, template_.elements[k].delay);
}

void CCodedFieldDialog::OnTimer(int id) {
  if (id != IDT_FOCUS_ELEMENT) return;
  // The timer is stopped before SetFocus because the focus handler may arm it again. The second
  // tick then finds the focus in place, raises no handler and ends the cycle.
  KillTimer(IDT_FOCUS_ELEMENT);
  int k = field.currentElement;
  if (k < 0 || k >= static_cast<int>(values.size())) return;
  // Raises the edit's focus handler when it did not have the focus, which
  // lists its codes again and arms the timer once more.
  SetFocus(EditId(k));
  Item(EditId(k)).SetSel(field.subPosition, field.subPosition + field.codeLength);
}

void CCodedFieldDialog::OnCodeListSelChange() {
  UpdateData(true);
  std::string line = Item(listId()).SelectedItem();
  if (Item(listId()).selection() < 0) return;
  int k = field.currentElement;
  if (k < 0 || k >= static_cast<int>(values.size())) return;
  // The sub-position lets several picks fill one element: in a blank four-character element with
  // one-character codes, picking "a" and then "b" gives "ab" and two blanks, with the next code
  // due at 2.
  values[k] = ApplyCodeAtCursor(line, values[k], k);
  Item(EditId(k)).SetText(values[k]);
  SetTimer(IDT_FOCUS_ELEMENT, 100);
}

std::string CCodedFieldDialog::ApplyCodeAtCursor(const std::string& line, const std::string& value, int k) {
  std::string next = field.ApplyCodeAtCursor(line, value, k);
  ShowFieldText();
  return next;
}

void CCodedFieldDialog::OnOK() {
  // Takes the field text, not the edits: a typed element has to be written through
  // ApplyCodeAtCursor before this runs, or its change is lost.
  result = common::DoneAnswer(field.fieldText);
  EndDialog(ui::IDOK);
}

}  // namespace editors
