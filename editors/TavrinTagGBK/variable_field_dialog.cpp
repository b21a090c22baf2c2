/*
 * Edits a field text laid out as a three-digit tag, two one-byte indicators and the content, or as
 * tag and content alone. OnSetUp cuts the text into the members and fills the controls; a change
 * of tag then resets the indicators, and OnOK reads the controls back, checks them and joins the
 * parts into the answer. The indicator lists and the content edit take turns: focus on an
 * indicator opens its list and disables the content, and a pick or focus on the tag edit reverses
 * that.
 */
#include "variable_field_dialog.h"

#include "common/pieces.h"
#include "common/plugin_result.h"
#include "platform/plugin/export.h"

namespace {

common::FrameOptions VariableFieldOptions() {
  common::FrameOptions options;
  options.section = "--TavrinTagGBK";
  options.relayWhen = "1";
  for (int id = CVariableFieldDialog::kGroupBox; id <= CVariableFieldDialog::kContentEdit; ++id)
    options.fontControls.push_back(id);
  return options;
}

ui::Rect Du(int left, int top, int width, int height) { return ui::FromDialogUnits(left, top, width, height); }

// Yields the value from a table text: "0-无附注" gives "0", a lone blank stays a blank and an empty
// text stays empty.
std::string FirstByte(const std::string& text) { return text.substr(0, 1); }

}  // namespace

CVariableFieldDialog::CVariableFieldDialog()
    : CPluginDialogOf("CVariableFieldDialog", "变长字段编辑", Du(0, 0, 337, 205), VariableFieldOptions()) {
  SetFont(ui::Font{"宋体", 12, false});
  Add(ui::Kind::GroupBox, kGroupBox, Du(8, 4, 322, 175));
  Add(ui::Kind::Button, ui::IDOK, Du(105, 184, 50, 14), "确定", ui::kDefaultButton);
  Add(ui::Kind::Button, ui::IDCANCEL, Du(169, 184, 50, 14), "放弃");
  Add(ui::Kind::Edit, kTagEdit, Du(16, 15, 19, 13), "", ui::kDigitsOnly).SetLimit(3);
  Add(ui::Kind::Edit, kFirstEdit, Du(38, 15, 9, 13));
  Add(ui::Kind::Edit, kSecondEdit, Du(49, 15, 9, 13));
  Add(ui::Kind::Static, kDescription, Du(67, 15, 253, 11));
  Add(ui::Kind::Edit, kContentEdit, Du(169, 30, 151, 141), "", ui::kMultiLine);
  // The two lists overlap (x 36 to 133 and 48 to 145), so at most one may be visible.
  Add(ui::Kind::ListBox, kFirstList, Du(36, 27, 97, 68), "", ui::kVScroll);
  Add(ui::Kind::ListBox, kSecondList, Du(48, 28, 97, 68), "", ui::kVScroll);

  On(kTagEdit, ui::Notify::TextChanged, &CVariableFieldDialog::OnTagChange);
  On(kTagEdit, ui::Notify::FocusGained, &CVariableFieldDialog::OnTagSetFocus);
  Bind(kFirstEdit, ui::Notify::FocusGained, [this](const ui::Event&) {
    OnIndicatorSetFocus(kFirstEdit, kFirstList, kSecondList);
  });
  Bind(kSecondEdit, ui::Notify::FocusGained, [this](const ui::Event&) {
    OnIndicatorSetFocus(kSecondEdit, kSecondList, kFirstList);
  });
  Bind(kFirstList, ui::Notify::SelChanged, [this](const ui::Event&) { OnIndicatorPicked(kFirstList, kFirstEdit); });
  Bind(kSecondList, ui::Notify::SelChanged, [this](const ui::Event&) { OnIndicatorPicked(kSecondList, kSecondEdit); });
}

void CVariableFieldDialog::FieldIndicators(std::string& one, std::string& two) const {
  const std::string& text = FieldText();
  // For "2001 @aX" byte 5 is "@", giving "1" and a blank. The size test comes first because a
  // shorter text has no byte 5.
  if (text.size() >= 6 && text[5] == '@') {
    one = text.substr(3, 1);
    two = text.substr(4, 1);
  } else {
    one.clear();
    two.clear();
  }
}

void CVariableFieldDialog::UpdateData(bool save) {
  if (save) {
    tag = GetItemText(kTagEdit);
    first = GetItemText(kFirstEdit);
    second = GetItemText(kSecondEdit);
    content = GetItemText(kContentEdit);
  } else {
    SetItemText(kTagEdit, tag);
    SetItemText(kFirstEdit, first);
    SetItemText(kSecondEdit, second);
    SetItemText(kContentEdit, content);
  }
}

void CVariableFieldDialog::OnSetUp() {
  // Filling the tag edit below must not count as a change by the user; OnTagChange returns at once
  // while this is 0.
  ready = 0;
  if (call().list == contracts::kBooksList) editors::LoadBookIndicators(table);
  else editors::LoadAuthorIndicators(table);
  const std::string& text = FieldText();
  tag = text.substr(0, 3);
  FieldIndicators(first, second);
  // With indicators the content follows them; without, it follows the tag
  // (a new row of a tag and two blanks has none).
  if (!first.empty()) content = text.substr(5);
  else content = text.size() > 5 ? text.substr(3) : std::string();
  UpdateData(false);
  ShowIndicatorChoices();
  ShowItem(kFirstList, false);
  ShowItem(kSecondList, false);
  ready = 1;
  SetFocus(ui::IDOK);
}

void CVariableFieldDialog::ShowDescription() { SetItemText(kDescription, description); }

void CVariableFieldDialog::ShowIndicatorChoices() {
  // An empty first indicator means a field without indicators, whereas a blank one is a real value
  // and goes on to the table.
  if (first.empty()) {
    EnableItem(kFirstEdit, false);
    EnableItem(kSecondEdit, false);
    description = "没有指示符";
    ShowDescription();
    return;
  }
  description.clear();
  EnableItem(kFirstEdit, true);
  EnableItem(kSecondEdit, true);
  Item(kFirstList).ResetContent();
  Item(kSecondList).ResetContent();
  const editors::IndicatorEntry* row = editors::FindIndicators(table, tag);
  if (row == nullptr) {
    description = "指示符1: 未定义";
    description += "，";
    description += "指示符2: 未定义";
    ShowDescription();
    EnableItem(kFirstEdit, false);
    EnableItem(kSecondEdit, false);
    return;
  }
  if (row->first == " ") {
    description += "指示符1: 未定义";
    ShowDescription();
    EnableItem(kFirstEdit, false);
  } else {
    for (const auto& value : common::SplitPieces(row->first, ",")) Item(kFirstList).AddItem(value);
  }
  if (row->second == " ") {
    if (!description.empty()) description += "，";
    description += "指示符2: 未定义";
    ShowDescription();
    EnableItem(kSecondEdit, false);
  } else {
    for (const auto& value : common::SplitPieces(row->second, ",")) Item(kSecondList).AddItem(value);
  }
  // With both indicators defined the description is empty, and this call wipes the line left by
  // the previous tag.
  ShowDescription();
}

void CVariableFieldDialog::OnTagChange() {
  if (ready == 0) return;
  std::string typed = GetItemText(kTagEdit);
  if (typed.size() != 3) {
    SetItemText(kFirstEdit, " ");
    SetItemText(kSecondEdit, " ");
    EnableItem(kFirstEdit, false);
    EnableItem(kSecondEdit, false);
    description = "字段名错误";
    ShowDescription();
    return;
  }
  UpdateData(true);
  // A new tag starts with the first allowed value of each indicator (a list beginning "0-无附注"
  // gives "0"), or with blanks when the table has no row for it. Typing the original tag again
  // brings back the field's own indicators. The content is kept either way.
  if (tag != FieldText().substr(0, 3)) {
    first = " ";
    second = " ";
    if (const editors::IndicatorEntry* row = editors::FindIndicators(table, tag)) {
      first = FirstByte(row->first);
      second = FirstByte(row->second);
    }
  } else {
    FieldIndicators(first, second);
  }
  SetItemText(kFirstEdit, first);
  SetItemText(kSecondEdit, second);
  ShowIndicatorChoices();
}

void CVariableFieldDialog::OnTagSetFocus() {
  ShowItem(kFirstList, false);
  ShowItem(kSecondList, false);
  // Reopens the content after an indicator was entered and left without a pick.
  EnableItem(kContentEdit, true);
}

void CVariableFieldDialog::OnIndicatorSetFocus(int edit, int list, int otherList) {
  EnableItem(kContentEdit, false);
  ShowItem(otherList, false);
  // Shown with no line selected: a click on any line is a pick, the line
  // picked last included.
  Item(list).SetSelection(-1);
  ShowItem(list, true);
}

void CVariableFieldDialog::OnIndicatorPicked(int list, int edit) {
  ui::Control& values = Item(list);
  if (values.selection() < 0) return;
  SetItemText(edit, FirstByte(values.SelectedItem()));
  values.Hide();
  EnableItem(kContentEdit, true);
}

// The dialog stays open because the callers return before EndDialog; they drop the false since
// OnOK gives back nothing.
bool CVariableFieldDialog::Refuse(const std::string& text) {
  ui::MessageBox(this, text, "操作提示", ui::MB_ICONWARNING);
  return false;
}

void CVariableFieldDialog::OnOK() {
  UpdateData(true);
  // An empty tag passes this loop and is caught by the length test after it.
  for (char ch : tag)
    if (ch < '0' || ch > '9') return (void)Refuse("只能使用数字作为字段名！");
  // A tag of another length would shift the indicators into the tag.
  if (tag.size() != 3) return (void)Refuse("字段名错误");
  if (!content.empty() && content[0] == '@' && (first.empty() || second.empty()))
    return (void)Refuse("指示符不能为空！");
  // The content is one line of the record; control bytes would break it.
  for (char ch : content)
    if (static_cast<unsigned char>(ch) < 0x20) return (void)Refuse("字段内容不能含有回车、换行等控制字符！");
  // An indicator is one printable single-byte character; the first byte of
  // a two-byte character or a control byte would corrupt the field.
  for (const std::string* indicator : {&first, &second}) {
    // The blank used for an empty indicator serves this test alone; the answer gets no byte for
    // it.
    unsigned char c = indicator->empty() ? ' ' : static_cast<unsigned char>((*indicator)[0]);
    if (c < 0x20 || c >= 0x7F) return (void)Refuse("指示符只能是一个字母、数字或空格！");
  }
  // The indicator edits have no length limit, so each text is cut to one byte to keep the content
  // at byte 5: "200", "1", " " and "@aX" give "2001 @aX". With both indicators empty the content
  // follows the tag directly.
  result = common::DoneAnswer(tag + FirstByte(first) + FirstByte(second) + content);
  EndDialog(ui::IDOK);
}

TAVRIN_PLUGIN_EXPORT(TavrinTagGBK, common::RunPluginDialog<CVariableFieldDialog>)
