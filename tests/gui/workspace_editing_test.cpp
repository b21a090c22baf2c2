// The workspace on the desktop, used through the X server's input: logged in
// by typing against the stand-ins, a search through the search dialog opened
// by the menu's keys, the record in its list, photographed; then an editor
// opened by a double-click on a field, photographed, and cancelled with its
// button. What is checked is what the GTK widgets show.
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <X11/keysym.h>

#include <memory>
#include <set>
#include <string>

#include "editors/TavrinKeyGBK/search_ids.h"
#include "platform/ui/ui.h"
#include "standins/nii-server/launch.h"
#include "standins/project-server/launch.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/login_folder.h"
#include "tests/gui/real_input.h"
#include "platform/fs/fs.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/main_ids.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;
using namespace workstation;

// Zero-based row of the list in which field 200 of the fetched record is expected. The test waits
// for more than 11 rows before using it and compares the row's tag with "200" at the end.
constexpr int k200Row = 11;

// A window opened after another one closed is photographed from its own
// drawing: the screen's picture is stale for it.
int SaveWindowPicture(DialogWindow& w, const std::string& path) {
  // Returns the number of different colours in the picture, or 0 when copying or saving fails. An
  // evenly filled window gives 1, which is why the test asks for more than 1.
  wxWindow* top = w.frame();
  wxSize size = top->GetClientSize();
  wxBitmap shot(size.x, size.y, 24);
  {
    // The inner block ends the memory DC's life before the conversion below: a bitmap should not
    // be read while it is still selected into a DC.
    wxClientDC window(top);
    wxMemoryDC memory(shot);
    if (!memory.Blit(0, 0, size.x, size.y, &window, 0, 0)) return 0;
  }
  wxImage image = shot.ConvertToImage();
  if (!image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG)) return 0;
  std::set<unsigned> colours;
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
    const unsigned char* p = image.GetData() + 3 * i;
    // Three bytes per pixel are packed into one number, so 0x11, 0x22, 0x33 is counted as
    // 0x112233.
    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
  }
  return static_cast<int>(colours.size());
}

bool Shown(DialogWindow& w, int id) { return w.WidgetOf(id) && w.WidgetOf(id)->IsShown(); }

wxDataViewCtrl* Fields(DialogWindow& w) { return dynamic_cast<wxDataViewCtrl*>(w.WidgetOf(IDC_BIB_FIELDS)); }

// The class name is compared first, so the control ids are looked up only when the main dialog is
// the current one.
bool WorkspaceReady(DialogWindow& w) {
  return w.dialog().className() == "CMainDialog" && Shown(w, IDC_BIB_FIELDS) && Shown(w, IDC_TOOLBAR) &&
         gui_test::ShownText(w.WidgetOf(IDC_PANE_STATE)) == U8(u8"就绪");
}

TEST(GuiWorkspaceEditing, ARecordOnScreenAndAnEditorOpenedOnAField) {
  REQUIRE_DISPLAY();
  gui_test::LoginScreenFolder folder;
  ASSERT_TRUE(folder.ok());
  testing_support::TempAppDir& app = folder.app();
  const std::string data = app.File("server-data");
  fs::MakeDirectories(data);
  const std::string s = "〓";
  // Puts the data folder and the raw switch before the given words, so {"stamp", "File", "1"} runs
  // as --data, folder, --raw, stamp, File, 1. An exit code of 0 counts as success.
  auto seed = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", data, "--raw"});
    return standin::RunProgram(standin::ProjectServerSeedProgram(), args) == 0;
  };
  // The name demo and the password demo123, first in the content, are what the log-in steps type
  // below. The two must stay equal.
  ASSERT_TRUE(seed({"user", "demo",
                    "demo123" + s + "FA000001" + s + "niidemo" + s + "niipass" + s + "CPYYYYYYYYYYN" + s + "20260101" +
                        s + "20991231" + s + "(1)书库" + s + "演示用户" + s + "演示大学图书馆" + s + "演示大学" + s +
                        "北京" + s + "010" + s + "demo@example.org" + s + "0000001"}));
  ASSERT_TRUE(seed({"stamp", "File", "1"}));
  ASSERT_TRUE(seed({"stamp", "User", "1"}));
  // The local version files carry the same stamp, 1, as the two seeded on the server.
  app.Write("Vers/Update-File.txt", "1\n");
  app.Write("Vers/Update-User.txt", "1\n");
  std::string error;
  // Port 0 lets the system pick a free port. Both servers must therefore be running before
  // Tavrin.sys is written, since it needs the ports they were given.
  auto project = standin::ServerProcess::Start(standin::ProjectServerProgram(), {"--data", data, "--port", "0"}, &error);
  ASSERT_TRUE(project) << error;
  auto nii = niistandin::StartNiiServer({"--catalogue", niistandin::FixtureCatalogue(), "--port", "0"}, &error);
  ASSERT_TRUE(nii) << error;
  const std::string niiPort = std::to_string(nii->port());
  app.Write("Tavrin.sys", "Vek_Name\t/tavrin/server.php\nVek_Host\t127.0.0.1\nVek_Port\t" +
                              std::to_string(project->port()) + "\nVek_Page\tindex\nNiiwName\t/catp\nNiiwHost\t127.0.0.1\n"
                              "NiiwPort\t" + niiPort + "\nNiitName\t/catp-t\nNiitHost\t127.0.0.1\nNiitPort\t" + niiPort +
                              "\n");

  // The steps below capture these locals by reference and fill them while the dialog runs; the
  // checks after DoModal read them.
  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  const std::string workspaceShot = std::string(TAVRIN_BINARY_DIR) + "/gui-workspace-record.png";
  const std::string editorShot = std::string(TAVRIN_BINARY_DIR) + "/gui-workspace-editor.png";
  int workspaceColours = 0, editorColours = 0;
  std::string editorField;
  wxString fieldTag;
  Driver drive;
  // These calls queue steps, so their order in the source is the order of the user's actions.
  drive.Until([](DialogWindow& w) { return Shown(w, IDC_USERNAME) && gui_test::MappedOnScreen(w.frame()); });
  gui_test::TypeInto(drive, IDC_USERNAME, U8(u8"demo"));
  gui_test::TypeInto(drive, IDC_PASSWORD, U8(u8"demo123"))
      .Then([](DialogWindow& w) { EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(IDC_LOGIN))); })
      .Until(WorkspaceReady)
      // 编目(&C) by its key; its first line is the search.
      .Then([](DialogWindow& w) {
        EXPECT_TRUE(gui_test::FocusTopWindow(w.frame()));
        EXPECT_TRUE(gui_test::PressKey(XK_c, "alt"));
      })
      .Until([n = 0](DialogWindow&) mutable { return ++n > 3; })
      .Then([](DialogWindow&) { EXPECT_TRUE(gui_test::PressKey(XK_Return)); })
      .Until([](DialogWindow& w) {
        return w.dialog().className() == "CSearchExpressionDialog" && gui_test::MappedOnScreen(w.frame());
      });
  gui_test::TypeInto(drive, keygbk::IDC_TERM1, U8(u8"吾輩は猫である"))
      .Then([](DialogWindow& w) { EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(ui::IDOK))); })
      .Until([](DialogWindow& w) {
        // The row count must exceed 11 before row 11 may be read, and the state pane must say 就绪
        // again, so a half-finished search does not pass.
        return w.dialog().className() == "CMainDialog" && gui_test::ShownRowCount(Fields(w)) > k200Row &&
               gui_test::ShownText(w.WidgetOf(IDC_PANE_STATE)) == U8(u8"就绪");
      })
      .Then([&](DialogWindow& w) {
        workspaceColours = gui_test::SaveScreenshot(w, workspaceShot);
        fieldTag = gui_test::ShownCell(Fields(w), k200Row, 0);
        auto row = gui_test::RowOnScreen(Fields(w), k200Row);
        // A failed ASSERT in a lambda leaves this step, not the whole test; it keeps the empty
        // position from being dereferenced.
        ASSERT_TRUE(row);
        EXPECT_TRUE(gui_test::ClickAt(*row, 2));
      })
      .Until([](DialogWindow& w) {
        return w.dialog().className() == "CVariableFieldDialog" && gui_test::MappedOnScreen(w.frame());
      })
      // A few rounds of drawing before the picture of the new window.
      .Until([settled = 0](DialogWindow& w) mutable {
        // Update carries out pending repaints at once. The condition holds on its eleventh call,
        // after ten that return false.
        w.frame()->Update();
        return ++settled > 10;
      })
      .Then([&](DialogWindow& w) {
        editorColours = SaveWindowPicture(w, editorShot);
        // The field's text is read before the cancel click, while the editor and its widgets still
        // exist.
        editorField = std::string(gui_test::ShownText(w.WidgetOf(1008)).utf8_str());
        EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(ui::IDCANCEL)));
      })
      .Until([](DialogWindow& w) { return w.dialog().className() == "CMainDialog"; })
      .Then([](DialogWindow& w) { w.frame()->Close(); })
      .Start();
  // Runs the event loop in which the queued steps take place; the last of them closes the frame,
  // which lets this call return.
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ(U8(u8"200"), fieldTag);
  // rfind with start 0 can match at the very beginning or not at all, so a result of 0 means the
  // text starts with this prefix. The cast turns the u8 literal into plain chars for std::string.
  EXPECT_EQ(0u, editorField.rfind(reinterpret_cast<const char*>(u8"@a吾輩は猫である"), 0)) << editorField;
  EXPECT_GT(workspaceColours, 1) << workspaceShot;
  EXPECT_GT(editorColours, 1) << editorShot;
  project->Stop();
  nii->Stop();
}

}  // namespace
