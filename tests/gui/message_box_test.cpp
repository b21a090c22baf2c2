// Message boxes of the wx backend: the whole title fits the box (the titles
// carry the error codes), the button the user presses gives the program's
// answer, and a worker thread's box is shown by the UI thread.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <string>

#include "platform/ui/ui.h"
#include "platform/ui/wx/timer.h"
#include "tests/gui/gui_env.h"

namespace {

using gui_test::U8;

// What the user saw in the box and did with it.
struct Seen {
  bool shown = false;
  wxString title;
  int width = 0;
  int titleWidth = 0;
};

// Waits for a modal dialog of the toolkit to show, notes it and presses the
// button with the given id.
class BoxUser {
 public:
  BoxUser(int buttonId, Seen& seen)
      : button_(buttonId), seen_(seen), timer_([this] { Poll(); }) {
    timer_.Start(20);
  }
  ~BoxUser() { timer_.Stop(); }

 private:
  void Poll() {
    if (++polls_ > 500) {
      timer_.Stop();
      ADD_FAILURE() << "no message box was shown";
      return;
    }
    for (wxWindow* top : wxTopLevelWindows) {
      auto* box = dynamic_cast<wxDialog*>(top);
      if (box == nullptr || !box->IsShown() || !box->IsModal()) continue;
      timer_.Stop();
      seen_.shown = true;
      seen_.title = box->GetTitle();
      seen_.width = box->GetSize().x;
      wxFont bold = box->GetFont().Bold();
      box->GetTextExtent(box->GetTitle(), &seen_.titleWidth, nullptr, nullptr, nullptr, &bold);
      wxWindow* button = box->FindWindow(button_);
      if (button == nullptr) {
        ADD_FAILURE() << "the box has no button " << button_;
        box->EndModal(wxID_CANCEL);
        return;
      }
      wxCommandEvent click(wxEVT_BUTTON, button_);
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
      return;
    }
  }

  int button_;
  Seen& seen_;
  ui::wxb::CallbackTimer timer_;
  int polls_ = 0;
};

struct BoxCase {
  const char* title;
  const char* text;
  unsigned style;
  int button;      // the toolkit's id of the button pressed
  int answer;      // what the program hears
  const char8_t* utf8Title;
};

TEST(GuiMessageBox, TheWholeTitleFitsAndTheButtonPressedIsTheAnswer) {
  REQUIRE_DISPLAY();
  const BoxCase cases[] = {
      {"操作提示", "密码错误！", ui::MB_ICONWARNING, wxID_OK, ui::IDOK, u8"操作提示"},
      {"系统异常 MAIN-014", "更新文件 - 文件签名校验失败：Big.txt", ui::MB_ICONWARNING, wxID_OK, ui::IDOK,
       u8"系统异常 MAIN-014"},
      {"删除记录", "是", ui::MB_YESNO | ui::MB_ICONQUESTION, wxID_NO, ui::IDNO, u8"删除记录"},
      {"删除记录", "是", ui::MB_YESNO | ui::MB_ICONQUESTION, wxID_YES, ui::IDYES, u8"删除记录"},
      {"保存", "取", ui::MB_OKCANCEL, wxID_CANCEL, ui::IDCANCEL, u8"保存"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.text);
    Seen seen;
    int answer = 0;
    {
      BoxUser user(c.button, seen);
      answer = ui::MessageBox(nullptr, c.text, c.title, c.style);
    }
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(c.answer, answer);
    EXPECT_EQ(U8(c.utf8Title), seen.title);
    EXPECT_GT(seen.width, seen.titleWidth + 100) << "box " << seen.width << ", title " << seen.titleWidth;
  }
}

TEST(GuiMessageBox, AWorkerThreadsBoxIsShownByTheUiThread) {
  REQUIRE_DISPLAY();
  Seen seen;
  std::atomic<int> answer{0};
  wxGUIEventLoop loop;
  BoxUser user(wxID_OK, seen);
  ui::StartWorker([&] {
    answer = ui::MessageBox(nullptr, "TavrinRomate.dll加载失败！", "系统异常 MAIN-010", ui::MB_ICONWARNING);
    wxTheApp->CallAfter([&] { loop.ScheduleExit(0); });
  });
  loop.Run();
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(ui::IDOK, answer.load());
  EXPECT_EQ(U8(u8"系统异常 MAIN-010"), seen.title);
}

// The stock buttons of the boxes are the toolkit's; in a session of any
// language they read as the rest of the program does (确定, not OK), since the
// program takes the messages of zh_CN, which setup installs.
TEST(GuiMessageBox, StockButtonsReadInChinese) {
  REQUIRE_DISPLAY();
  EXPECT_EQ(0, std::string(std::setlocale(LC_MESSAGES, nullptr)).rfind("zh_CN", 0)) << std::setlocale(LC_MESSAGES, nullptr);
  // The label GTK gives its stock OK, Cancel, Yes and No buttons.
  EXPECT_TRUE(wxString::FromUTF8(dgettext("gtk30", "_OK")).Contains(U8(u8"确定"))) << dgettext("gtk30", "_OK");
  EXPECT_TRUE(wxString::FromUTF8(dgettext("gtk30", "_Cancel")).Contains(U8(u8"取消"))) << dgettext("gtk30", "_Cancel");
}

}  // namespace
