// The message and address-book plug-ins shown by the wx backend, loaded from
// the built application folder and used as a user does, through the X
// server's input: a row of the message list clicked and its message shown,
// a receiver ticked and a message typed in the send dialog, a line of the
// address book clicked and its e-mail shown. What the tests read is what the
// GTK widgets show; each window is photographed once it is on the screen.
// Each case runs in a process of its own: under the virtual X server a
// second window of one process is not drawn before the screen is read, so
// its picture would show the window before it.
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/dataview.h>
#include <wx/textctrl.h>

#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "standins/project-server/launch.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/plugin_call.h"
#include "tests/gui/real_input.h"
#include "tests/gui/user_files.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;

class GuiMessages : public testing::Test {
 protected:
  void SetUp() override {
    AddUser("0000001", "自己", "本馆", 'C');
    AddUser("0000002", "王一", "甲馆", 'C');
    AddUser("0000003", "李二", "乙馆", 'S');
  }
  void AddUser(const std::string& vekid, const std::string& name, const std::string& unit, char type) {
    gui_test::WriteUserFile(app, vekid, name, unit, type);
  }
  // Runs the plug-in with the driver's steps; its answer.
  std::string Show(const std::string& name, const std::string& argument, Driver& drive) {
    drive.Start();
    std::string answer = gui_test::RunPlugin(app, name, argument);
    EXPECT_TRUE(drive.finished());
    return answer;
  }
  // The window is on the screen (mapped by the X server) and drawn.
  static bool OnScreen(DialogWindow& w) {
    if (!gui_test::MappedOnScreen(w.frame())) return false;
    w.frame()->Update();
    return true;
  }
  // The user clicks the dialog's 退出 button.
  static void Exit(DialogWindow& w) { EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(ui::IDCANCEL))); }
  template <typename T>
  static T* Widget(DialogWindow& w, int id) {
    return dynamic_cast<T*>(w.WidgetOf(id));
  }
  // The texts a row of the native list shows, joined by "|".
  static wxString RowText(wxDataViewCtrl* list, int row) {
    wxString text;
    for (unsigned c = 0; list && c < list->GetColumnCount(); ++c) {
      if (c) text += U8(u8"|");
      text += gui_test::ShownCell(list, row, static_cast<int>(list->GetColumn(c)->GetModelColumn()));
    }
    return text;
  }

  testing_support::TempAppDir app{true};
};

TEST_F(GuiMessages, MessageList) {
  REQUIRE_DISPLAY();
  ASSERT_TRUE(gui_test::RealInputAvailable());
  testing_support::TempAppDir data;
  std::string error;
  auto server = standin::ServerProcess::Start(standin::ProjectServerProgram(), {"--data", data.path(), "--port", "0"},
                                              &error);
  ASSERT_TRUE(server) << error;
  app.Write("News/News0000001000000220260102030405" "00000000000000.txt", "请在今天下班前提交馆藏。\r\n谢谢！\r\n");
  app.Write("News/News0000001000000320251201080000" "20251201090000.txt", "上个月的留言，已经读过了。\r\n");
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-news-read.png";
  int colours = 0, rows = 0;
  wxString shown, first, second;
  Driver drive;
  drive.Until([](DialogWindow& w) { return OnScreen(w) && gui_test::ShownRowCount(Widget<wxDataViewCtrl>(w, 1001)) == 2; })
      .Then([](DialogWindow& w) {
        auto row = gui_test::RowOnScreen(Widget<wxDataViewCtrl>(w, 1001), 0);
        ASSERT_TRUE(row);
        EXPECT_TRUE(gui_test::ClickAt(*row));
      })
      .Until([](DialogWindow& w) { return Widget<wxTextCtrl>(w, 1002)->GetValue().Contains(U8(u8"谢谢！")); })
      .Then([&](DialogWindow& w) {
        auto* list = Widget<wxDataViewCtrl>(w, 1001);
        rows = gui_test::ShownRowCount(list);
        first = RowText(list, 0);
        second = RowText(list, 1);
        shown = Widget<wxTextCtrl>(w, 1002)->GetValue();
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then(Exit);
  std::string argument = common::JoinPieces(
      {app.path(), "/q", "127.0.0.1", std::to_string(server->port()), "0000001", "0", "0", ""});
  EXPECT_EQ("$QRN$C=正常退出", Show("TavrinNewsRead", argument, drive));
  EXPECT_EQ(2, rows);
  // Newest first: 王一's message of this year, then 李二's of last month.
  EXPECT_TRUE(first.Contains(U8(u8"王一"))) << first.utf8_str();
  EXPECT_TRUE(second.Contains(U8(u8"李二"))) << second.utf8_str();
  EXPECT_TRUE(shown.Contains(U8(u8"请在今天下班前提交馆藏。")) && shown.Contains(U8(u8"发送人：王一")))
      << shown.utf8_str();
  EXPECT_GT(colours, 1) << shot;
  EXPECT_EQ(0, server->Stop());
}

TEST_F(GuiMessages, SendDialog) {
  REQUIRE_DISPLAY();
  ASSERT_TRUE(gui_test::RealInputAvailable());
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-news-write.png";
  int colours = 0, receivers = 0;
  bool firstTicked = false, secondTicked = true;
  wxString names, typed;
  const wxString text = U8(u8"第一行\n第二行");
  Driver drive;
  drive.Until(OnScreen)
      .Then([](DialogWindow& w) {
        auto check = gui_test::RowOnScreen(Widget<wxCheckListBox>(w, 1002), 0);
        ASSERT_TRUE(check);
        EXPECT_TRUE(gui_test::ClickAt(*check));
      })
      .Until([](DialogWindow& w) { return Widget<wxCheckListBox>(w, 1002)->IsChecked(0); })
      .Then([](DialogWindow& w) {
        EXPECT_TRUE(gui_test::FocusTopWindow(w.frame()));
        EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(1003)));
      })
      .Until([](DialogWindow& w) { return w.WidgetOf(1003)->HasFocus(); })
      .Then([&](DialogWindow&) { EXPECT_TRUE(gui_test::TypeText(text)); })
      .Until([&](DialogWindow& w) { return Widget<wxTextCtrl>(w, 1003)->GetValue() == text; })
      .Then([&](DialogWindow& w) {
        auto* list = Widget<wxCheckListBox>(w, 1002);
        receivers = static_cast<int>(list->GetCount());
        for (unsigned i = 0; i < list->GetCount(); ++i) names += list->GetString(i) + U8(u8"|");
        firstTicked = list->IsChecked(0);
        secondTicked = list->GetCount() > 1 && list->IsChecked(1);
        typed = Widget<wxTextCtrl>(w, 1003)->GetValue();
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then(Exit);
  std::string argument = common::JoinPieces({app.path(), "/q", "127.0.0.1", "1", "0000001", "", "C", "0", "0"});
  EXPECT_EQ("$QRN$C=正常退出", Show("TavrinNewsWrite", argument, drive));
  // The other two users, not the writer.
  EXPECT_EQ(2, receivers);
  EXPECT_TRUE(names.Contains(U8(u8"王一")) && names.Contains(U8(u8"李二")) && !names.Contains(U8(u8"自己")))
      << names.utf8_str();
  EXPECT_TRUE(firstTicked);
  EXPECT_FALSE(secondTicked);
  EXPECT_EQ(text, typed);
  EXPECT_GT(colours, 1) << shot;
}

TEST_F(GuiMessages, AddressBook) {
  REQUIRE_DISPLAY();
  ASSERT_TRUE(gui_test::RealInputAvailable());
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-address.png";
  int colours = 0;
  wxString email, line;
  Driver drive;
  drive.Until([](DialogWindow& w) { return OnScreen(w) && gui_test::ShownRowCount(Widget<wxDataViewCtrl>(w, 1001)) > 1; })
      .Then([](DialogWindow& w) {
        auto row = gui_test::RowOnScreen(Widget<wxDataViewCtrl>(w, 1001), 1);
        ASSERT_TRUE(row);
        EXPECT_TRUE(gui_test::ClickAt(*row));
      })
      .Until([](DialogWindow& w) { return !Widget<wxTextCtrl>(w, 1013)->GetValue().empty(); })
      .Then([&](DialogWindow& w) {
        email = Widget<wxTextCtrl>(w, 1013)->GetValue();
        line = RowText(Widget<wxDataViewCtrl>(w, 1001), 1);
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then(Exit);
  EXPECT_EQ("$QRN$C=正常退出",
            Show("TavrinAddress", common::JoinPieces({app.path(), "0000001", "CPYYYYYYYYYYN", "0", "0"}), drive));
  EXPECT_EQ(U8(u8"0000003@example.org"), email);
  EXPECT_TRUE(line.Contains(U8(u8"李二"))) << line.utf8_str();
  EXPECT_GT(colours, 1) << shot;
}

}  // namespace
