// The update launcher: waits for the closing main program, puts the
// delivered main program in place when its signature verifies, and starts
// it again with the same arguments.
#pragma once

#include <string>
#include <vector>

#include "common/contracts/host_notify.h"
#include "platform/ui/ui.h"

class CLauncherDialog : public ui::Dialog {
 public:
  static constexpr int IDT_SWAP = 8800;
  static constexpr int IDM_ABOUTBOX = contracts::IDM_ABOUTBOX;
  static constexpr int kAboutKey = contracts::kAboutKey;

  explicit CLauncherDialog(std::vector<std::string> arguments);
  std::string appDir;
  bool swapped = false;   // the new main program was put in place
  bool started = false;   // the main program was started

  // The swap itself (the timer's work without the waiting): verifies and
  // copies Tavrin.dll over Tavrin.exe; answers whether it was put in place.
  static bool SwapMainProgram(const std::string& appDir);

 protected:
  bool OnInitDialog() override;
  void OnTimer(int id) override;
  bool PreTranslateMessage(const ui::Message& message) override;

 private:
  void OnAboutBox();
  std::vector<std::string> arguments_;
};

class CLauncherAboutDialog : public ui::Dialog {
 public:
  explicit CLauncherAboutDialog(const std::string& appDir);
};
