// The login screen: its layout on the first tick of the start timer, the
// login button (the user's row from the server, the password and stop-date
// checks, the login record), and its return after a failed start-up.
#pragma once

#include <functional>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

class LoginScreen {
 public:
  // loggedIn runs once the login is recorded: the start-up update follows.
  LoginScreen(ui::Dialog& dialog, MainState& state, std::function<void()> loggedIn);

  void LayOut();
  // After a failed login or start-up: the login controls take input again.
  void ShowAgain();

 private:
  void OnLogin();
  // Shows the failure and hands the login screen back (PHASE_WORK_ENDED).
  void Fail(const std::string& text, const std::string& title);

  ui::Dialog& dialog_;
  MainState& state_;
  std::function<void()> loggedIn_;
};

}  // namespace workstation
