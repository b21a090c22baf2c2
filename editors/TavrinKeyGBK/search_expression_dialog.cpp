#include "search_expression_dialog.h"

#include <algorithm>

#include "common/pieces.h"
#include "common/plugin_result.h"
#include "common/settings/system_settings.h"
#include "common/settings/value_codecs.h"
#include "key_history.h"
#include "platform/plugin/export.h"
#include "platform/text/gbk_chars.h"
#include "common/contracts/search_call.h"
#include "search_defaults.h"
#include "search_ids.h"
#include "search_items.h"

using namespace keygbk;

namespace {

common::FrameOptions SearchOptions() {
  common::FrameOptions options;
  options.section = "--TavrinKeyGBK";
  options.relayWhen = std::string(kRelaySwitch);
  options.fontControls = {IDC_DATABASE, IDC_KEY1, IDC_TERM1, IDC_HISTORY, IDC_LOGIC2, IDC_LOGIC3, IDC_LOGIC4,
                          IDC_KEY2,     IDC_KEY3, IDC_KEY4,  IDC_TERM2,   IDC_TERM3,  IDC_TERM4};
  options.cancelAnswer = common::DoneAnswer(kCancelled);
  return options;
}

ui::Rect Du(int left, int top, int width, int height) { return ui::FromDialogUnits(left, top, width, height); }

// A combo shows a value by selecting the first item that begins with it;
// a value no item begins with stands as the combo's text. An empty value
// selects the first item.
void SelectOrSetText(ui::Control& combo, const std::string& value) {
  const auto& items = combo.items();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (items[i].compare(0, value.size(), value) == 0) {
      combo.SetSelection(i);
      return;
    }
  }
  combo.SetSelection(-1);
  combo.SetText(value);
}

}  // namespace

CSearchExpressionDialog::CSearchExpressionDialog()
    : CPluginDialogOf("CSearchExpressionDialog", "检索记录", Du(0, 0, 304, 103), SearchOptions()) {
  using ui::Kind;
  SetFont(ui::Font{"宋体", 12, false});
  Add(Kind::ComboBox, IDC_DATABASE, Du(6, 8, 45, 92), "", ui::kDropDown).SetItems(DatabaseItems());
  Add(Kind::ComboBox, IDC_KEY1, Du(54, 8, 57, 117), "", ui::kDropDown).SetItems(KeyItems(1));
  Add(Kind::Edit, IDC_TERM1, Du(114, 8, 184, 13)).SetLimit(kTerm1Limit);
  Add(Kind::Separator, IDC_SEPARATOR, Du(6, 25, 296, 1));
  // Terms 2 to 4 row by row, so the Tab key goes operator, key, term.
  const int rows[3] = {30, 48, 65};
  const int termRows[3] = {30, 48, 64};
  for (int n = 0; n < 3; ++n) {
    Add(Kind::ComboBox, kLogicIds[n], Du(6, rows[n], 45, 78), "", ui::kDropDown).SetItems(OperatorItems());
    Add(Kind::ComboBox, kKeyIds[n + 1], Du(55, rows[n], 56, 78), "", ui::kDropDown).SetItems(KeyItems(n + 2));
    Add(Kind::Edit, kTermIds[n + 1], Du(114, termRows[n], 184, 13));
  }
  // Added after the edits it lies over: a later control is drawn on top.
  Add(Kind::ListBox, IDC_HISTORY, Du(114, 19, 184, 66), "", ui::kVScroll);
  Add(Kind::Button, ui::IDOK, Du(99, 84, 50, 14), "检索", ui::kDefaultButton);
  Add(Kind::Button, ui::IDCANCEL, Du(152, 84, 50, 14), "放弃");

  On(IDC_TERM1, ui::Notify::FocusGained, &CSearchExpressionDialog::ShowKeyHistory);
  On(IDC_TERM1, ui::Notify::TextChanged, &CSearchExpressionDialog::HideKeyHistory);
  for (int id : {IDC_DATABASE, IDC_KEY1, IDC_LOGIC2, IDC_LOGIC3, IDC_LOGIC4, IDC_KEY2, IDC_KEY3, IDC_KEY4})
    On(id, ui::Notify::FocusGained, &CSearchExpressionDialog::HideKeyHistory);
  On(IDC_HISTORY, ui::Notify::SelChanged, &CSearchExpressionDialog::OnKeyHistorySelChange);
}

bool CSearchExpressionDialog::OnInitDialog() {
  SetIcon("Control/Tavrin.png");
  SetUpTooltip();
  Item(IDC_HISTORY).Hide();
  ReadPluginArgument();
  ApplyScreenLayout();
  // The layout shows what it places, the history list too.
  Item(IDC_HISTORY).Hide();
  ReadSearchDefaults();
  LoadKeyHistory();
  UpdateData(false);
  // The first control takes the focus, as a dialog's first control does;
  // the history then opens only when the user goes to term 1.
  SetFocus(IDC_DATABASE);
  return true;
}

void CSearchExpressionDialog::UpdateData(bool save) {
  auto exchange = [&](int id, std::string& member, bool combo) {
    ui::Control& c = Item(id);
    if (save) member = c.text();
    else if (combo) SelectOrSetText(c, member);
    else c.SetText(member);
  };
  exchange(IDC_DATABASE, fields_.database, true);
  for (int n = 0; n < 4; ++n) exchange(kKeyIds[n], fields_.keys[n], true);
  for (int n = 0; n < 3; ++n) exchange(kLogicIds[n], fields_.operators[n], true);
  for (int n = 0; n < 4; ++n) exchange(kTermIds[n], fields_.terms[n], false);
}

void CSearchExpressionDialog::ReadSearchDefaults() {
  auto file = settings::ReadSystemSettings(AppDir());
  if (!file) {
    ui::MessageBox(this, "系统配置文件没打开！", "系统异常 KEYG-001", ui::MB_ICONWARNING);
    return;
  }
  ApplySearchDefaults(file->values, fields_, historySize_);
}

void CSearchExpressionDialog::LoadKeyHistory() {
  auto lines = ReadKeyHistory(AppDir());
  if (!lines) {
    ui::MessageBox(this, "系统配置文件没打开！", "系统异常 KEYG-002", ui::MB_OK);
    return;
  }
  Item(IDC_HISTORY).SetItems(std::move(*lines));
}

void CSearchExpressionDialog::ShowKeyHistory() {
  Item(IDC_HISTORY).Show();
  for (int n = 1; n < 4; ++n) EnableItem(kTermIds[n], false);
}

void CSearchExpressionDialog::HideKeyHistory() {
  Item(IDC_HISTORY).Hide();
  for (int n = 1; n < 4; ++n) EnableItem(kTermIds[n], true);
}

void CSearchExpressionDialog::OnKeyHistorySelChange() {
  ui::Control& list = Item(IDC_HISTORY);
  if (list.selection() < 0) return;
  // A line longer than term 1 may hold (a file edited by hand) is cut there.
  SetItemText(IDC_TERM1, std::string(text::FitBytes(list.SelectedItem(), kTerm1Limit)));
  HideKeyHistory();
}

bool CSearchExpressionDialog::SaveKeyHistory() {
  const std::string& term = fields_.terms[0];
  const auto& items = Item(IDC_HISTORY).items();
  if (std::find(items.begin(), items.end(), term) != items.end()) return true;
  if (!WriteKeyHistory(AppDir(), BuildKeyHistory(term, items, settings::ReadNumber(historySize_)))) {
    ui::MessageBox(this, "写入保存检索词文件没打开！", "系统异常 KEYG-003", ui::MB_OK);
    return false;
  }
  LoadKeyHistory();
  return true;
}

void CSearchExpressionDialog::OnOK() {
  UpdateData(true);
  // Hiding enables terms 2 to 4 again, so a dialog that stays open is usable.
  HideKeyHistory();
  if (fields_.terms[0].empty()) return;
  if (HoldsRefusedText(fields_)) {
    ui::MessageBox(this, "检索词不能包含双引号、“◎”或控制字符！", "操作提示", ui::MB_ICONWARNING);
    return;
  }
  if (!SaveKeyHistory()) return;
  result = common::DoneAnswer(ToAnswerContent(MakeSearchRequest(fields_)));
  EndDialog(ui::IDOK);
}

TAVRIN_PLUGIN_EXPORT(TavrinKeyGBK, common::RunPluginDialog<CSearchExpressionDialog>)
