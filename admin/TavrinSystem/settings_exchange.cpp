// The settings file and the dialog data exchange between the values and the
// controls.
#include <algorithm>

#include "common/settings/proxy_password.h"
#include "common/settings/value_codecs.h"
#include "settings_ids.h"
#include "system_settings_dialog.h"

using namespace system_settings;
namespace key = settings::key;

namespace {

// A text that is in the list gets selected; any other is put in as free text, so a stored value
// missing from the list still shows and is read back by ControlsToValues.
void SetComboText(ui::Control& combo, const std::string& text) {
  int index = combo.FindItem(text);
  combo.SetSelection(index);
  if (index < 0) combo.SetText(text);
}

}  // namespace

// When the file can't be read, values_ and contentRead_ stay as they were and setup continues with
// them.
void CSystemSettingsDialog::ReadSystemConfig() {
  auto file = settings::ReadSystemSettings(AppDir());
  if (!file) {
    ui::MessageBox(this, "系统配置文件没打开！", "系统异常 SYST-001", ui::MB_ICONWARNING);
    return;
  }
  values_ = file->values;
  contentRead_ = file->contentRead;
  // Kept in its sealed form because ControlsToValues hands it to ProtectProxyPassword together
  // with the text of the edit.
  passwordRead_ = values_.Get(key::ProxPassw);
  // The spin positions and the two lists live in their controls only.
  for (const SpinSetting& s : kSpins) {
    // A missing key leaves the spin at the low end that OnSetUp gave it.
    if (!values_.Has(s.key)) continue;
    // For LimiGetNo a stored 500 becomes 200 and a stored 5 becomes 20.
    int position = std::clamp(values_.Number(s.key), s.low, s.high);
    Item(s.spin).SetPosition(position);
    SetItemText(s.buddy, std::to_string(position));
  }
  for (const KeyControl& list : kListCombos) {
    std::vector<std::string> items = values_.List(list.key);
    // The locations keep the file's order. ControlsToValues reads both lists back from the
    // controls, so the sorted order is the one that gets written.
    if (list.id == IDC_CLASS_EDITIONS) std::sort(items.begin(), items.end());   // a sorted combo box
    Item(list.id).SetItems(std::move(items));
  }
}

// Needs ReadSystemConfig to have run: controls 1115 and 1512 get their items there and their
// chosen text here.
void CSystemSettingsDialog::ValuesToControls() {
  for (const KeyControl& e : kEdits) SetItemText(e.id, values_.Get(e.key));
  for (const KeyControl& c : kChecks) CheckItem(c.id, values_.Switch(c.key) ? 1 : 0);
  for (const KeyControl& c : kCodedCombos) SetComboText(Item(c.id), values_.CodedItem(c.key, settings::kDialogBlanks));
  for (const KeyControl& c : kTextCombos) SetComboText(Item(c.id), values_.Get(c.key));
  for (const RadioGroup& g : kRadioGroups) {
    // -1 matches no radio, so a missing key leaves the whole group unticked.
    int chosen = values_.Has(g.key) ? values_.Number(g.key) : -1;
    for (int i = 0; i < static_cast<int>(g.radios.size()) && g.radios[i] != 0; ++i)
      CheckItem(g.radios[i], i == chosen ? 1 : 0);
  }
  // A password sealed under another installation's key is shown empty.
  auto password = settings::RevealProxyPassword(AppDir(), values_.Get(key::ProxPassw));
  SetItemText(IDC_PROXY_PASSWORD, password.value_or(std::string()));
}

void CSystemSettingsDialog::ControlsToValues() {
  for (const KeyControl& e : kEdits) values_.Set(e.key, GetItemText(e.id));
  for (const KeyControl& c : kChecks) values_.SetSwitch(c.key, IsChecked(c.id) != 0);
  for (const KeyControl& c : kCodedCombos) values_.SetCodedItem(c.key, GetItemText(c.id));
  for (const KeyControl& c : kTextCombos) values_.Set(c.key, GetItemText(c.id));
  for (const KeyControl& c : kListCombos) values_.SetList(c.key, Item(c.id).items());
  for (const RadioGroup& g : kRadioGroups) {
    // The place in the group is the value: with 1104 ticked, ScreenSiz becomes 2. No ticked radio
    // gives -1.
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(g.radios.size()) && g.radios[i] != 0; ++i)
      if (IsChecked(g.radios[i])) chosen = i;
    values_.SetNumber(g.key, chosen);
  }
  // The save target always follows the user's work mode.
  values_.SetNumber(key::SaveValid, SavesToDatabase() ? 0 : 1);
  // Takes the spin's position and not the buddy's text, so a typed number arrives already clamped
  // by OnSpinEditTyped.
  for (const SpinSetting& s : kSpins) values_.SetNumber(s.key, Item(s.spin).position());
  auto sealed = settings::ProtectProxyPassword(AppDir(), GetItemText(IDC_PROXY_PASSWORD), passwordRead_);
  values_.Set(key::ProxPassw, sealed.value_or(std::string()));
}

bool CSystemSettingsDialog::WriteSystemConfig() {
  if (settings::WriteSystemSettings(AppDir(), values_)) return true;
  ui::MessageBox(this, "系统配置文件没打开！", "系统异常 SYST-002", ui::MB_ICONWARNING);
  return false;
}
