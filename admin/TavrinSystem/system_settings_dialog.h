// The settings dialog: every setting of Control/System.txt on six tab pages,
// a watch that enables Save once the controls differ from the file, and Save,
// which copies the settings to the project server and rewrites the file.
#pragma once

#include <string>

#include "common/frames/plugin_dialog.h"
#include "common/settings/settings_keys.h"
#include "common/settings/system_settings.h"

class CSystemSettingsDialog : public common::CPluginDialogOf<contracts::SettingsCall> {
 public:
  CSystemSettingsDialog();

  // The current settings content and the content read, for tests of a
  // running dialog.
  const std::string& contentRead() const { return contentRead_; }
  const std::string& currentContent() const { return currentContent_; }

 protected:
  void OnSetUp() override;
  void OnTimer(int id) override;

 private:
  const std::string& Vekid() const { return call().vekid; }
  bool SavesToDatabase() const;

  // Settings file and dialog data exchange.
  void ReadSystemConfig();
  void ValuesToControls();
  void ControlsToValues();
  bool WriteSystemConfig();

  void ShowSettingsPage(int page, bool show);
  void ApplySaveTargetRule();
  void OnSettingsTabChange();
  void OnSettingChanged();
  void OnSpinEditTyped(int spin);
  void BuildSettingsContent();
  void SaveSettings();
  // True when the server holds the content now.
  bool SendSettingsToServer(const std::string& content);
  void OnBrowseSaveFile(int button);

  settings::SettingsValues values_;
  std::string passwordRead_;    // ProxPassw as the file held it (sealed)
  std::string contentRead_;
  std::string currentContent_;
};
