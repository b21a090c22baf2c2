// An application folder logged into like the demo's: the stand-in project
// server with the account demo (a notice and a message waiting) and the
// stand-in NII server with the fixture catalogue, both on 127.0.0.1.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/secret/secret.h"
#include "platform/ui/wx/install.h"
#include "standins/nii-server/launch.h"
#include "standins/project-server/launch.h"
#include "tests/support/temp_app_dir.h"

namespace gui_test {

struct DemoInstallation {
  testing_support::TempAppDir app{true};
  std::unique_ptr<standin::ServerProcess> project, nii;
  std::string saved;   // the current directory before EnterFolder

  bool Seed(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", app.File("server-data"), "--raw"});
    return standin::RunProgram(standin::ProjectServerSeedProgram(), args) == 0;
  }
  void Prepare(bool withNotice = true) {
    secret::KeyPair keys = secret::NewSigningKeyPair();
    app.Write("server-data/sign.key", keys.secretKeyHex + "\n");
    const std::string s = "〓";
    ASSERT_TRUE(Seed({"user", "demo",
                      "demo123" + s + "FA000001" + s + "niidemo" + s + "niipass" + s + "SPYYYYYYYYYYYN" + s +
                          "20260101" + s + "20991231" + s + "(1)书库/(2)阅览室" + s + "演示用户" + s +
                          "演示大学图书馆" + s + "演示大学" + s + "北京" + s + "010" + s + "demo@example.org" + s +
                          "0000001"}));
    if (withNotice) { ASSERT_TRUE(Seed({"notice", "0000001", "欢迎使用演示系统。\n今晚系统维护。"})); }
    ASSERT_TRUE(Seed({"message", "0000001", "0000002", "请查收。"}));
    ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
    ASSERT_TRUE(Seed({"stamp", "User", "20260101000000"}));
    app.Write("Vers/Update-File.txt", "20260101000000\n");
    app.Write("Vers/Update-User.txt", "20260101000000\n");
    std::string error;
    project = standin::ServerProcess::Start(standin::ProjectServerProgram(),
                                            {"--data", app.File("server-data"), "--port", "0"}, &error);
    ASSERT_TRUE(project) << error;
    nii = niistandin::StartNiiServer(
        {"--catalogue", niistandin::FixtureCatalogue(), "--port", "0", "--user", "niidemo:niipass"}, &error);
    ASSERT_TRUE(nii) << error;
    std::string niiPort = std::to_string(nii->port());
    app.Write("Tavrin.sys", "Vek_Name\t/tavrin/server.php\nVek_Host\t127.0.0.1\nVek_Port\t" +
                                std::to_string(project->port()) + "\nVek_Page\tindex\nNiiwName\t/catp\nNiiwHost\t"
                                "127.0.0.1\nNiiwPort\t" + niiPort + "\nNiitName\t/catp\nNiitHost\t127.0.0.1\n"
                                "NiitPort\t" + niiPort + "\nVek_Sign\t" + keys.publicKeyHex + "\n");
  }
  // Replaces the value of a key of Control/System.txt.
  void SetSetting(const std::string& key, const std::string& value) {
    std::string text = app.Read("Control/System.txt"), out;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
      at = end == std::string::npos ? text.size() : end + 1;
      if (line.compare(0, key.size() + 1, key + "\t") == 0) line = key + "\t" + value + "\r\n";
      out += line;
    }
    app.Write("Control/System.txt", out);
  }
  // The folder made the current directory (the program takes its folder
  // from it) and the backend's folder for pictures, until the end.
  bool EnterFolder() {
    char cwd[4096];
    saved = getcwd(cwd, sizeof cwd) ? cwd : "/";
    ui::wx_backend::SetApplicationFolder(app.path());
    return chdir(app.path().c_str()) == 0;
  }
  ~DemoInstallation() {
    if (!saved.empty()) {
      EXPECT_EQ(0, chdir(saved.c_str()));
      ui::wx_backend::SetApplicationFolder(testing_support::BuiltAppDir());
    }
    if (project) project->Stop();
    if (nii) nii->Stop();
  }
};

}  // namespace gui_test

#include <wx/event.h>
#include <wx/textctrl.h>

#include "tests/gui/gui_env.h"
#include "workstation/core/main_ids.h"

namespace gui_test {

// Logs in as demo from the login screen: the name and password typed, Enter
// in the password.
inline Driver& LogInAsDemo(Driver& drive) {
  using ui::wxb::DialogWindow;
  return drive
      .Until([](DialogWindow& w) {
        wxWindow* name = w.WidgetOf(workstation::IDC_USERNAME);
        return name && name->IsShown() && w.frame()->IsShown();
      })
      .Then([](DialogWindow& w) {
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(workstation::IDC_USERNAME))->SetValue(U8(u8"demo"));
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(workstation::IDC_PASSWORD))->SetValue(U8(u8"demo123"));
        w.WidgetOf(workstation::IDC_PASSWORD)->SetFocus();
      })
      .Then([](DialogWindow& w) {
        wxKeyEvent enter(wxEVT_CHAR_HOOK);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(w.frame());
        w.frame()->ProcessWindowEvent(enter);
      });
}

}  // namespace gui_test
