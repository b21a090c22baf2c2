#include "common/plugin_result.h"
#include "system_settings_dialog.h"

#include <algorithm>

#include "common/user_rows.h"
#include "common/settings/value_codecs.h"
#include "platform/plugin/export.h"
#include "save_file_chooser.h"
#include "settings_controls.h"
#include "settings_ids.h"
#include "settings_labels.h"

using namespace system_settings;

namespace {

common::FrameOptions SettingsOptions() {
  common::FrameOptions options;
  options.section = "--TavrinSystem";
  options.relayWhen = "Y";
  options.showPlaced = false;   // each page shows its own controls
  options.hasCancelAnswer = false;
  options.fontControls = SettingsControlIds();
  return options;
}

}  // namespace

CSystemSettingsDialog::CSystemSettingsDialog()
    : CPluginDialogOf("CSystemSettingsDialog", "系统设置", ui::FromDialogUnits(0, 0, 300, 191), SettingsOptions()) {
  AddSettingsControls(*this);
  SetIcon("Control/Tavrin.png");   // the program icon, resource 128

  On(IDC_PAGES, ui::Notify::TabChanged, &CSystemSettingsDialog::OnSettingsTabChange);
  On(IDC_SAVE, ui::Notify::Clicked, &CSystemSettingsDialog::SaveSettings);
  for (int button : {IDC_BROWSE_DATABASE, IDC_BROWSE_BIBLIO, IDC_BROWSE_AUTHORITY})
    Bind(button, ui::Notify::Clicked, [this, button](const ui::Event&) { OnBrowseSaveFile(button); });
  // Every control of the pages arms the watch, so any change can be saved.
  for (const PageRange& page : kPages) {
    for (int id = page.first; id <= page.last; ++id) {
      ui::Control* c = Find(id);
      if (c == nullptr) continue;
      switch (c->kind()) {
        case ui::Kind::Edit:
          On(id, ui::Notify::TextChanged, &CSystemSettingsDialog::OnSettingChanged);
          break;
        case ui::Kind::ComboBox:
          On(id, ui::Notify::SelChanged, &CSystemSettingsDialog::OnSettingChanged);
          On(id, ui::Notify::TextChanged, &CSystemSettingsDialog::OnSettingChanged);
          break;
        case ui::Kind::Radio:
        case ui::Kind::CheckBox:
          On(id, ui::Notify::Clicked, &CSystemSettingsDialog::OnSettingChanged);
          break;
        case ui::Kind::UpDown:
          On(id, ui::Notify::UpDownMoved, &CSystemSettingsDialog::OnSettingChanged);
          break;
        default:
          break;
      }
    }
  }
  for (const SpinSetting& s : kSpins) {
    int spin = s.spin;
    Bind(s.buddy, ui::Notify::TextChanged, [this, spin](const ui::Event&) { OnSpinEditTyped(spin); });
  }
}

bool CSystemSettingsDialog::SavesToDatabase() const { return common::FlagAt(call().userFlags, 1) == 'C'; }

void CSystemSettingsDialog::OnSetUp() {
  for (const char* caption : kPageCaptions)
    Item(IDC_PAGES).AddItem(caption);
  Item(IDC_PAGES).SetSelection(0);
  for (const SpinSetting& s : kSpins) {
    Item(s.spin).SetRange(s.low, s.high);
    Item(s.spin).SetPosition(s.low);
  }
  result = common::DoneAnswer("未修改");
  ReadSystemConfig();
  if (Item(IDC_LOCATIONS).ItemCount() == 0) EnableItem(IDC_LOCATIONS, false);
  for (int page = 0; page < static_cast<int>(kPages.size()); ++page) ShowSettingsPage(page, page == 0);
  ValuesToControls();
  EnableItem(IDC_SAVE, false);
}

void CSystemSettingsDialog::ShowSettingsPage(int page, bool show) {
  for (int id = kPages[page].first; id <= kPages[page].last; ++id)
    if (ui::Control* c = Find(id)) c->Show(show);
  // Runs on hiding as well as on showing, so setup applies the rule even though page 1 starts
  // hidden.
  if (page == kSaveFilesPage) ApplySaveTargetRule();
}

void CSystemSettingsDialog::ApplySaveTargetRule() {
  bool database = SavesToDatabase();
  // The ISO radio is disabled in both modes, since the work mode picks the target. In database
  // mode 1203 and 1204 are usable and the four ISO path controls are not; otherwise the reverse.
  EnableItem(IDC_TO_ISO, false);
  for (int id : {IDC_DATABASE_PATH, IDC_BROWSE_DATABASE}) EnableItem(id, database);
  for (int id : {IDC_BIBLIO_PATH, IDC_AUTHORITY_PATH, IDC_BROWSE_BIBLIO, IDC_BROWSE_AUTHORITY})
    EnableItem(id, !database);
  values_.SetNumber(settings::key::SaveValid, database ? 0 : 1);
  // Only the target's radios follow the rule; the other controls keep what
  // the user typed and the watch has not taken up yet.
  CheckItem(IDC_TO_DATABASE, database ? 1 : 0);
  CheckItem(IDC_TO_ISO, database ? 0 : 1);
}

void CSystemSettingsDialog::OnSettingsTabChange() {
  int chosen = Item(IDC_PAGES).selection();
  // The other pages are hidden first because all pages share one area. A selection of -1 leaves
  // every page hidden.
  for (int page = 0; page < static_cast<int>(kPages.size()); ++page)
    if (page != chosen) ShowSettingsPage(page, false);
  if (chosen >= 0 && chosen < static_cast<int>(kPages.size())) ShowSettingsPage(chosen, true);
}

void CSystemSettingsDialog::OnSettingChanged() { SetTimer(IDT_CHECK_CHANGES, kWatchDelayMs); }

void CSystemSettingsDialog::OnSpinEditTyped(int spin) {
  // The spin follows a typed number (out of range: its nearest end); the
  // text stays as typed until the value is written.
  ui::Control& c = Item(spin);
  int typed = settings::ReadNumber(GetItemText(c.buddy()));
  // ControlsToValues saves the spin's position, so it has to follow the typing: in the records
  // edit, 500 moves the spin to 200.
  c.UserSetPosition(std::clamp(typed, c.rangeMin(), c.rangeMax()));
  OnSettingChanged();
}

void CSystemSettingsDialog::OnTimer(int id) {
  if (id != IDT_CHECK_CHANGES) return;
  // One tick per change is enough; the next change sets the timer again.
  KillTimer(IDT_CHECK_CHANGES);
  BuildSettingsContent();
}

void CSystemSettingsDialog::BuildSettingsContent() {
  ControlsToValues();
  currentContent_ = settings::BuildSettingsContent(values_).value_or(std::string());
  EnableItem(IDC_SAVE, false);
  // Compares the whole content, so putting a setting back to its old value turns Save off again.
  EnableItem(IDC_SAVE, currentContent_ != contentRead_);
}

// chooser.file carries the preset name in and the chosen path out. Cancelling returns before the
// value or the edit is touched.
void CSystemSettingsDialog::OnBrowseSaveFile(int button) {
  struct Target {
    int button, edit;
    std::string_view key;
    const char* preset;
  };
  static const Target kTargets[] = {{IDC_BROWSE_DATABASE, IDC_DATABASE_PATH, settings::key::SaveDBSsm, "terlabm.mdb"},
                                    {IDC_BROWSE_BIBLIO, IDC_BIBLIO_PATH, settings::key::SaveISOsm, "jpmarcsm.iso"},
                                    {IDC_BROWSE_AUTHORITY, IDC_AUTHORITY_PATH, settings::key::SaveISOgf, "jpmarcgf.iso"}};
  for (const Target& t : kTargets) {
    if (t.button != button) continue;
    CSaveFileChooserDialog chooser;
    chooser.file = t.preset;
    if (chooser.DoModal() != ui::IDOK) return;
    values_.Set(t.key, chooser.file);
    SetItemText(t.edit, chooser.file);
    OnSettingChanged();
  }
}

TAVRIN_PLUGIN_EXPORT(TavrinSystem, common::RunPluginDialog<CSystemSettingsDialog>)
