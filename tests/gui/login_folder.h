// The application folder of a GUI test that shows the main program's login
// screen: a temporary folder whose Tavrin.sys names no reachable server (the
// screen is only shown, no login is sent), made the current directory (the
// program takes its folder from it) and the backend's folder for pictures,
// for the life of the object.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/ui/wx/install.h"
#include "tests/support/temp_app_dir.h"

namespace gui_test {

class LoginScreenFolder {
 public:
  LoginScreenFolder() : app_(true) {
    app_.Write("Tavrin.sys", "Vek_Name\t/tavrin/server.php\nVek_Host\t127.0.0.1\nVek_Port\t1\nVek_Page\tindex\n");
    char cwd[4096];
    saved_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
    ok_ = chdir(app_.path().c_str()) == 0;
    ui::wx_backend::SetApplicationFolder(app_.path());
  }
  ~LoginScreenFolder() {
    ui::wx_backend::SetApplicationFolder(testing_support::BuiltAppDir());
    if (chdir(saved_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_;
  }
  LoginScreenFolder(const LoginScreenFolder&) = delete;
  LoginScreenFolder& operator=(const LoginScreenFolder&) = delete;

  // False when the folder could not be made the current directory.
  bool ok() const { return ok_; }
  testing_support::TempAppDir& app() { return app_; }

 private:
  testing_support::TempAppDir app_;
  std::string saved_;
  bool ok_ = false;
};

}  // namespace gui_test
