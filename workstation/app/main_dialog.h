// The main program's one dialog: the login screen, the start-up progress
// display, and (once the start-up work is done) the cataloguing workspace.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/user_rows.h"
#include "platform/ui/ui.h"
#include "common/app_folder/server_config.h"

namespace workstation {

class CMainDialog : public ui::Dialog {
 public:
  // arguments: the command line without the program name.
  explicit CMainDialog(std::vector<std::string> arguments);
  ~CMainDialog() override;

  // ---- state the spine keeps
  std::string appDir;
  common::ServerConfig servers;
  common::ServerTriple nii;               // the chosen NII triple
  common::LoginFields login;
  int screenSize = 0;
  int bytesPerRow = 70;
  bool restarted = false;         // entered through the update hand-over
  bool inWorkspace = false;       // the minimal workspace state

  // The product caption: the fixed caption of the dialog.
  static const char* ProductCaption();

  // Handlers (public for the worker and the tests that drive them).
  void OnLogin();
  intptr_t OnHostNotify(uintptr_t wParam, intptr_t lParam);
  void OnExit();
  void OnAboutBox();

 protected:
  bool OnInitDialog() override;
  void OnTimer(int id) override;
  bool PreTranslateMessage(const ui::Message& message) override;

 private:
  void LayOutLoginScreen();
  void WorkEnded();
  void LoginDone();
  // The restart path: true when the three arguments and the one-time token
  // of the hand-over admit it.
  bool AcceptRestart();
  // Hands over to the update launcher; false when it could not start.
  bool HandOverToLauncher();
  void EnterMainScreen();

  std::vector<std::string> arguments_;
};

}  // namespace workstation
