// The workspace on the desktop: logged in against the stand-ins, a search
// through the search dialog, the record in its list, photographed; then an
// editor opened by a double-click on a field, photographed, and cancelled.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <memory>
#include <set>
#include <string>

#include "editors/TavrinKeyGBK/search_ids.h"
#include "platform/ui/ui.h"
#include "standins/nii-server/launch.h"
#include "standins/project-server/launch.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/login_folder.h"
#include "platform/fs/fs.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;
using namespace workstation;

constexpr int k200Row = 11;

// A window opened after another one closed is photographed from its own
// drawing: the screen's picture is stale for it.
int SaveWindowPicture(DialogWindow& w, const std::string& path) {
  wxWindow* top = w.frame();
  wxSize size = top->GetClientSize();
  wxBitmap shot(size.x, size.y, 24);
  {
    wxClientDC window(top);
    wxMemoryDC memory(shot);
    if (!memory.Blit(0, 0, size.x, size.y, &window, 0, 0)) return 0;
  }
  wxImage image = shot.ConvertToImage();
  if (!image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG)) return 0;
  std::set<unsigned> colours;
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
    const unsigned char* p = image.GetData() + 3 * i;
    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
  }
  return static_cast<int>(colours.size());
}

bool Shown(DialogWindow& w, int id) { return w.WidgetOf(id) && w.WidgetOf(id)->IsShown(); }

// Runs fn once the current step has returned, so a dialog it opens runs
// its loop outside the step.
void Later(std::function<void()> fn) { wxTheApp->CallAfter(std::move(fn)); }

TEST(GuiWorkspaceEditing, ARecordOnScreenAndAnEditorOpenedOnAField) {
  REQUIRE_DISPLAY();
  gui_test::LoginScreenFolder folder;
  ASSERT_TRUE(folder.ok());
  testing_support::TempAppDir& app = folder.app();
  const std::string data = app.File("server-data");
  fs::MakeDirectories(data);
  const std::string s = "〓";
  auto seed = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", data, "--raw"});
    return standin::RunProgram(standin::ProjectServerSeedProgram(), args) == 0;
  };
  ASSERT_TRUE(seed({"user", "demo",
                    "demo123" + s + "FA000001" + s + "niidemo" + s + "niipass" + s + "CPYYYYYYYYYYN" + s + "20260101" +
                        s + "20991231" + s + "(1)书库" + s + "演示用户" + s + "演示大学图书馆" + s + "演示大学" + s +
                        "北京" + s + "010" + s + "demo@example.org" + s + "0000001"}));
  ASSERT_TRUE(seed({"stamp", "File", "1"}));
  ASSERT_TRUE(seed({"stamp", "User", "1"}));
  app.Write("Vers/Update-File.txt", "1\n");
  app.Write("Vers/Update-User.txt", "1\n");
  std::string error;
  auto project = standin::ServerProcess::Start(standin::ProjectServerProgram(), {"--data", data, "--port", "0"}, &error);
  ASSERT_TRUE(project) << error;
  auto nii = niistandin::StartNiiServer({"--catalogue", niistandin::FixtureCatalogue(), "--port", "0"}, &error);
  ASSERT_TRUE(nii) << error;
  const std::string niiPort = std::to_string(nii->port());
  app.Write("Tavrin.sys", "Vek_Name\t/tavrin/server.php\nVek_Host\t127.0.0.1\nVek_Port\t" +
                              std::to_string(project->port()) + "\nVek_Page\tindex\nNiiwName\t/catp\nNiiwHost\t127.0.0.1\n"
                              "NiiwPort\t" + niiPort + "\nNiitName\t/catp-t\nNiitHost\t127.0.0.1\nNiitPort\t" + niiPort +
                              "\n");

  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  const std::string workspaceShot = std::string(TAVRIN_BINARY_DIR) + "/gui-workspace-record.png";
  const std::string editorShot = std::string(TAVRIN_BINARY_DIR) + "/gui-workspace-editor.png";
  int workspaceColours = 0, editorColours = 0;
  std::string editorField;
  Driver drive;
  drive.Until([](DialogWindow& w) { return Shown(w, IDC_USERNAME) && w.frame()->IsShown(); })
      .Then([](DialogWindow& w) {
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(IDC_USERNAME))->SetValue(U8(u8"demo"));
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(IDC_PASSWORD))->SetValue(U8(u8"demo123"));
        ui::Dialog* d = &w.dialog();
        Later([d] { d->Dispatch(ui::Event{IDC_LOGIN, ui::Notify::Clicked}); });
      })
      .Until([&](DialogWindow& w) {
        return dialog.state().inWorkspace && dialog.state().commands.Enabled(ID_SEARCH_NII) && Shown(w, IDC_BIB_FIELDS);
      })
      .Then([&](DialogWindow&) { Later([&] { dialog.Dispatch(ui::Event{ID_SEARCH_NII, ui::Notify::Command}); }); })
      .Until([](DialogWindow& w) { return w.dialog().className() == "CSearchExpressionDialog"; })
      .Then([](DialogWindow& w) {
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(keygbk::IDC_TERM1))->SetValue(U8(u8"吾輩は猫である"));
        ui::Dialog* d = &w.dialog();
        Later([d] { d->Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked}); });
      })
      .Until([&](DialogWindow& w) {
        return w.dialog().className() == "CMainDialog" && dialog.Item(IDC_BIB_FIELDS).RowCount() > k200Row;
      })
      .Then([&](DialogWindow& w) {
        workspaceColours = gui_test::SaveScreenshot(w, workspaceShot);
        dialog.Item(IDC_BIB_FIELDS).SelectRow(k200Row, true);
        Later([&] { dialog.Dispatch(ui::Event{IDC_BIB_FIELDS, ui::Notify::DoubleClicked, k200Row}); });
      })
      .Until([](DialogWindow& w) { return w.dialog().className() == "CVariableFieldDialog" && w.frame()->IsShown(); })
      // A few rounds of drawing before the picture of the new window.
      .Until([settled = 0](DialogWindow& w) mutable {
        w.frame()->Update();
        return ++settled > 10;
      })
      .Then([&](DialogWindow& w) {
        editorColours = SaveWindowPicture(w, editorShot);
        editorField = w.dialog().GetItemText(1008);
        ui::Dialog* d = &w.dialog();
        Later([d] { d->Dispatch(ui::Event{ui::IDCANCEL, ui::Notify::Clicked}); });
      })
      .Until([](DialogWindow& w) { return w.dialog().className() == "CMainDialog"; })
      .Then([](DialogWindow& w) { w.frame()->Close(); })
      .Start();
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ("200", dialog.Item(IDC_BIB_FIELDS).CellText(k200Row, 0));
  EXPECT_EQ(0u, editorField.rfind("@a吾輩は猫である", 0));
  EXPECT_GT(workspaceColours, 1) << workspaceShot;
  EXPECT_GT(editorColours, 1) << editorShot;
  project->Stop();
  nii->Stop();
}

}  // namespace
