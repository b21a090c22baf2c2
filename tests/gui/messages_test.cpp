// The message and address-book plug-ins shown by the wx backend, loaded from
// the built application folder: the message list with a read and an unread
// row and a message shown, the send dialog, the address book. Each is
// photographed. Each case runs in a process of its own: under the virtual X
// server a second window of one process is not drawn before the screen is
// read, so its picture would show the window before it.
#include <gtest/gtest.h>
#include <wx/dataview.h>

#include <thread>  // brings the clocks (<chrono> itself does not build with a GBK execution charset)

#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "standins/project-server/launch.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

class GuiMessages : public testing::Test {
 protected:
  void SetUp() override {
    AddUser("0000001", "自己", "本馆", 'C');
    AddUser("0000002", "王一", "甲馆", 'C');
    AddUser("0000003", "李二", "乙馆", 'S');
  }
  void AddUser(const std::string& vekid, const std::string& name, const std::string& unit, char type) {
    std::vector<std::string> f(common::kRowFieldCount);
    f[common::kRowUserFlags] = std::string(1, type) + "PYYYYYYYYYYN";
    f[common::kRowDisplayName] = name;
    f[common::kRowUnitFullName] = unit;
    f[common::kRowAddress] = "北京";
    f[common::kRowTelephone] = "010-" + vekid;
    f[common::kRowEmail] = vekid + "@example.org";
    f[common::kRowVekid] = vekid;
    app.Write("User/User" + vekid + ".txt", common::EncodeTwoLetter(common::JoinPieces(f, common::kColumnSep)) + "\n");
  }
  // Runs the plug-in with the driver's steps; its answer.
  std::string Show(const std::string& name, const std::string& argument, Driver& drive) {
    drive.Start();
    auto library = plugin::Library::Load(app.path(), name);
    EXPECT_TRUE(library);
    if (!library) return {};
    plugin::CallResult r = library->CallDialog(argument);
    library.reset();
    EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
    EXPECT_TRUE(drive.finished());
    return r.answer;
  }
  // A step that lets the window be drawn on the screen before it is
  // photographed (the screen keeps the last window's pixels until then).
  static Driver::Step Drawn() {
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    return [since](DialogWindow& w) {
      auto now = std::chrono::steady_clock::now();
      if (*since == std::chrono::steady_clock::time_point{}) *since = now;
      return w.frame()->IsShown() && now - *since > std::chrono::milliseconds(500);
    };
  }
  static void Exit(DialogWindow& w) { w.UserEvent(ui::Event{ui::IDCANCEL, ui::Notify::Clicked}); }

  testing_support::TempAppDir app{true};
};

TEST_F(GuiMessages, MessageList) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir data;
  std::string error;
  auto server = standin::ServerProcess::Start(standin::ProjectServerProgram(), {"--data", data.path(), "--port", "0"},
                                              &error);
  ASSERT_TRUE(server) << error;
  app.Write("News/News0000001000000220260102030405" "00000000000000.txt", "请在今天下班前提交馆藏。\r\n谢谢！\r\n");
  app.Write("News/News0000001000000320251201080000" "20251201090000.txt", "上个月的留言，已经读过了。\r\n");
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-news-read.png";
  int colours = 0, rows = 0;
  std::string shown;
  Driver drive;
  drive.Until([&](DialogWindow& w) { return w.dialog().Item(1001).RowCount() == 2; })
      .Then([&](DialogWindow& w) {
        w.dialog().Item(1001).SelectRow(0, true);
        w.UserEvent(ui::Event{1001, ui::Notify::Clicked, 0});
      })
      .Until(Drawn())
      .Then([&](DialogWindow& w) {
        auto* list = dynamic_cast<wxDataViewCtrl*>(w.WidgetOf(1001));
        rows = list ? static_cast<int>(static_cast<wxDataViewVirtualListModel*>(list->GetModel())->GetCount()) : -1;
        shown = w.dialog().GetItemText(1002);
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then(Exit);
  std::string argument = common::JoinPieces(
      {app.path(), "/q", "127.0.0.1", std::to_string(server->port()), "0000001", "0", "0", ""});
  EXPECT_EQ("$QRN$C=正常退出", Show("TavrinNewsRead", argument, drive));
  EXPECT_EQ(2, rows);
  EXPECT_NE(std::string::npos, shown.find("谢谢！"));
  EXPECT_GT(colours, 1) << shot;
  EXPECT_EQ(0, server->Stop());
}

TEST_F(GuiMessages, SendDialog) {
  REQUIRE_DISPLAY();
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-news-write.png";
  int colours = 0, receivers = 0;
  Driver drive;
  drive.Then([&](DialogWindow& w) {
         w.dialog().Item(1002).SetItemChecked(0, true);
         w.dialog().Item(1003).SetText("第一行\r\n第二行");
       })
      .Until(Drawn())
      .Then([&](DialogWindow& w) {
        receivers = w.dialog().Item(1002).ItemCount();
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then(Exit);
  std::string argument = common::JoinPieces({app.path(), "/q", "127.0.0.1", "1", "0000001", "", "C", "0", "0"});
  EXPECT_EQ("$QRN$C=正常退出", Show("TavrinNewsWrite", argument, drive));
  EXPECT_EQ(2, receivers);
  EXPECT_GT(colours, 1) << shot;
}

TEST_F(GuiMessages, AddressBook) {
  REQUIRE_DISPLAY();
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-address.png";
  int colours = 0;
  std::string email;
  Driver drive;
  drive.Then([&](DialogWindow& w) {
         w.dialog().Item(1001).SelectRow(1, true);
         w.UserEvent(ui::Event{1001, ui::Notify::Clicked, 1});
       })
      .Until(Drawn())
      .Then([&](DialogWindow& w) {
        email = w.dialog().GetItemText(1013);
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then(Exit);
  EXPECT_EQ("$QRN$C=正常退出",
            Show("TavrinAddress", common::JoinPieces({app.path(), "0000001", "CPYYYYYYYYYYN", "0", "0"}), drive));
  EXPECT_EQ("0000003@example.org", email);
  EXPECT_GT(colours, 1) << shot;
}

}  // namespace
