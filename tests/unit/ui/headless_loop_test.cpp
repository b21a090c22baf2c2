// The headless backend's modal loop: timers, scripted steps, message boxes,
// workers, and failing instead of hanging.
#include <gtest/gtest.h>

#include <atomic>

#include "common/frames/host_dialog.h"
#include "platform/ui/headless/script.h"
#include "platform/ui/ui.h"

namespace {

namespace hl = ui::headless;

// One control for each sort of scripted step. The members changes and picked show that the
// handlers ran, while the tests read the remaining results from the controls themselves.
class Form : public ui::Dialog {
 public:
  Form() : ui::Dialog("CForm", "表单", ui::Rect{0, 0, 300, 200}) {
    Add(ui::Kind::Edit, 1002, ui::Rect{10, 10, 80, 18}).SetLimit(4);
    Add(ui::Kind::CheckBox, 1003, ui::Rect{10, 30, 80, 18}, "界面注释");
    // The mark opens a group that 1005 joins by following it, and the combo box after them ends
    // it.
    Add(ui::Kind::Radio, 1004, ui::Rect{10, 50, 80, 18}, "小", ui::kGroup);
    Add(ui::Kind::Radio, 1005, ui::Rect{10, 70, 80, 18}, "大");
    Add(ui::Kind::ComboBox, 1006, ui::Rect{10, 90, 80, 80}, "", ui::kDropList).SetItems({"甲", "乙"});
    Add(ui::Kind::Button, ui::IDOK, ui::Rect{10, 150, 50, 20}, "确定", ui::kDefaultButton);
    Add(ui::Kind::Button, 1007, ui::Rect{70, 150, 50, 20}, "停用");
    On(1002, ui::Notify::TextChanged, &Form::OnTextChanged);
    On(1006, ui::Notify::SelChanged, &Form::OnPicked);
  }
  // Runs before the first scripted step, so a step aimed at 1007 already finds it disabled.
  bool OnInitDialog() override {
    Item(1007).Enable(false);
    return true;
  }
  // Counts notifications, not characters: typing "abcdef" in one step counts once.
  void OnTextChanged() { ++changes; }
  // Reads the item from the control, so the new selection has to be in place before the
  // notification is raised.
  void OnPicked() { picked = Item(1006).SelectedItem(); }
  int changes = 0;
  std::string picked;
};

// Start only queues the steps; they run inside DoModal, in order. The Do step therefore sees the
// radio checked by the click before it, and Enter presses the default button, which ends the loop
// with IDOK.
TEST(HeadlessLoop, ScriptedStepsReachTheModel) {
  hl::Start(hl::Script()
                .Expect("CForm")
                .Type(1002, "abcdef")
                .Click(1003)
                .Click(1005)
                .Pick(1006, 1)
                .Do([](ui::Dialog& d) { EXPECT_EQ(1, d.Item(1005).check()); })
                .Enter());
  Form form;
  EXPECT_EQ(ui::IDOK, form.DoModal());
  EXPECT_TRUE(hl::Failures().empty());
  EXPECT_EQ("abcd", form.GetItemText(1002));   // length limit
  EXPECT_EQ(1, form.changes);
  EXPECT_EQ(1, form.IsChecked(1003));
  EXPECT_EQ(0, form.IsChecked(1004));
  EXPECT_EQ("乙", form.picked);
}

// Text typed past an edit's limit is cut where a character begins: a byte
// that begins no character of two (0xFF; 0x81 before TAB) is one of its own.
TEST(HeadlessLoop, TypingPastTheLimitCutsBetweenCharacters) {
  // All three texts are 5 bytes against a limit of 4. In the first, byte 4 would be half of the
  // second pair, so 3 bytes stay. In the second, 0xFF stands alone and the pair after it would end
  // at 5, so again 3 stay. In the third, 0x81 is a character by itself, so 4 stay and only the TAB
  // is lost.
  std::vector<std::string> kept;
  // Each Type replaces the text before it, so the content must be noted between the steps. The
  // vector is captured by reference and has to outlive DoModal, where the steps run.
  auto keep = [&kept](ui::Dialog& d) { kept.push_back(d.GetItemText(1002)); };
  hl::Start(hl::Script()
                .Expect("CForm")
                .Type(1002, "a\xB0\xA1\xB0\xA1").Do(keep)
                .Type(1002, "ab\xFF\xB0\xA1").Do(keep)
                .Type(1002, "abc\x81\t").Do(keep)
                .Enter());
  Form form;
  EXPECT_EQ(ui::IDOK, form.DoModal());
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  EXPECT_EQ((std::vector<std::string>{"a\xB0\xA1", "ab\xFF", "abc\x81"}), kept);
}

// With no step, timer or worker left, nothing could ever end the dialog, so the loop gives up with
// kModalFailed instead of blocking the test run.
TEST(HeadlessLoop, NothingToDoFailsAtOnceNamingTheDialog) {
  hl::Reset();
  Form form;
  EXPECT_EQ(ui::kModalFailed, form.DoModal());
  ASSERT_EQ(1u, hl::Failures().size());
  // Looks only for the class name, so the rest of the message may be reworded.
  EXPECT_NE(std::string::npos, hl::Failures()[0].find("CForm"));
}

TEST(HeadlessLoop, AStepOnADisabledControlFails) {
  // No Close follows the click: the failed step has to end the loop by itself.
  hl::Start(hl::Script().Click(1007));
  Form form;
  EXPECT_EQ(ui::kModalFailed, form.DoModal());
  ASSERT_FALSE(hl::Failures().empty());
  EXPECT_NE(std::string::npos, hl::Failures()[0].find("disabled"));
}

// The smallest hidden host: what StartWork hands to Finish is what Run returns. The input must be
// set before Run, since StartWork reads it from within the loop.
class Worker : public common::CHostDialog {
 public:
  std::string input;
  int ticks = 0;

 protected:
  void StartWork() override { Finish("$QRN$C=" + input); }
};

// The work starts through a posted call, so no time passes before it.
TEST(HeadlessLoop, HiddenHostStartsAtOnceWithoutAScript) {
  hl::Reset();
  Worker w;
  w.input = "done";
  EXPECT_EQ("$QRN$C=done", w.Run());
  EXPECT_TRUE(hl::Failures().empty());
  // The clock is virtual and moves on when a timer fires, so a start through a timer would show
  // here as a time above 0.
  EXPECT_EQ(0, hl::Now());
}

// Ends itself on the third tick; no script or worker takes part, so its timer is all that keeps
// the loop going.
class Ticker : public ui::Dialog {
 public:
  Ticker() : ui::Dialog("CTicker", "", ui::Rect{}) {}
  bool OnInitDialog() override {
    SetTimer(1, 1000);
    return true;
  }
  void OnTimer(int id) override {
    if (++ticks == 3) EndDialog(ui::IDOK);
  }
  int ticks = 0;
};

TEST(HeadlessLoop, PeriodicTimersAdvanceTheVirtualClock) {
  hl::Reset();
  Ticker t;
  EXPECT_EQ(ui::IDOK, t.DoModal());
  EXPECT_EQ(3, t.ticks);
  // Three ticks of 1000 each. The loop moves the clock on to the next due time, so the test does
  // not have to last three seconds.
  EXPECT_EQ(3000, hl::Now());
}

// Sets a timer but never reacts to it, so no tick can bring the dialog nearer to its end.
class Spinner : public ui::Dialog {
 public:
  Spinner() : ui::Dialog("CSpinner", "", ui::Rect{}) {}
  bool OnInitDialog() override {
    SetTimer(1, 10);
    return true;
  }
};

// Ticker lives on timers alone as well but ends after three ticks. What fails here is a loop that
// goes on and on with timers as its only activity.
TEST(HeadlessLoop, ALoopThatOnlySpinsOnTimersFails) {
  hl::Reset();
  Spinner s;
  EXPECT_EQ(ui::kModalFailed, s.DoModal());
  ASSERT_FALSE(hl::Failures().empty());
  EXPECT_NE(std::string::npos, hl::Failures()[0].find("only timers"));
}

TEST(HeadlessLoop, MessageBoxesAreRecordedAndAnswered) {
  // The answer is meant for a box whose text contains the given words. The first box lacks them,
  // gets IDOK and leaves the answer waiting; the second, "是否保存？", takes it.
  hl::Start(hl::Script().Answer(ui::IDYES, "保存"));
  EXPECT_EQ(ui::IDOK, ui::MessageBox(nullptr, "读取配置文件失败", "系统异常 MAIN-019", ui::MB_ICONWARNING));
  EXPECT_EQ(ui::IDYES, ui::MessageBox(nullptr, "是否保存？", "提示信息", ui::MB_YESNO));
  // No answer is left for this question, so it gets IDNO and counts as a failure, while the plain
  // notice above needed none.
  EXPECT_EQ(ui::IDNO, ui::MessageBox(nullptr, "再问一次？", "提示信息", ui::MB_YESNO));
  ASSERT_EQ(3u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-019", hl::MessageBoxes()[0].title);
  EXPECT_EQ(1u, hl::Failures().size());   // the unanswered question
}

// The handler is registered in the constructor, before OnInitDialog starts the worker, so that the
// first call already finds it.
class Waiter : public ui::Dialog {
 public:
  Waiter() : ui::Dialog("CWaiter", "", ui::Rect{}) {
    OnMessage(ui::WM_HOST_NOTIFY, &Waiter::OnNotify);
  }
  bool OnInitDialog() override {
    ui::StartWorker([this] {
      // The loop counter travels as the second argument, so a lost or reordered call would show in
      // seen. The last call, 6666, carries the dialog's result.
      for (int i = 1; i <= 3; ++i) ui::SendToUi(*this, ui::WM_HOST_NOTIFY, 9999, i);
      ui::SendToUi(*this, ui::WM_HOST_NOTIFY, 6666, 1002);
    });
    return true;
  }
  // The first argument says what the call is for, the second carries its value. Since this runs on
  // the UI thread, seen needs no lock.
  intptr_t OnNotify(uintptr_t w, intptr_t l) {
    EXPECT_TRUE(ui::OnUiThread());
    if (w == 9999) seen.push_back(static_cast<int>(l));
    if (w == 6666) EndDialog(static_cast<int>(l));
    return 0;
  }
  std::vector<int> seen;
};

TEST(HeadlessLoop, WorkerCallsRunOnTheUiThreadInOrder) {
  // A step is waiting, but the loop must not take it while the worker runs.
  hl::Start(hl::Script().Close());
  Waiter w;
  // The result 1002 comes from the worker's last call; had the waiting Close been taken first, the
  // dialog would have ended without it.
  EXPECT_EQ(1002, w.DoModal());
  EXPECT_EQ((std::vector<int>{1, 2, 3}), w.seen);
  EXPECT_EQ(1u, hl::PendingSteps().size());
}

// The right click opens a menu from inside its handler, and the script's next step supplies the
// pick for it. The pick arrives as a command, so the id in the menu, in OnCommand and in the
// script must be the same 32601.
class Popup : public ui::Dialog {
 public:
  Popup() : ui::Dialog("CPopup", "", ui::Rect{}) {
    Add(ui::Kind::ListView, 1008, ui::Rect{}).InsertColumn(-1, ui::Column{"字段", 32});
    Item(1008).InsertRow(-1, "200");
    On(1008, ui::Notify::RightClicked, &Popup::OnRight);
    OnCommand(32601, &Popup::OnDelete);
  }
  void OnRight(const ui::Event& e) {
    row = e.item;
    ui::MenuItem menu{0, "编辑管理", true, false, {{32600, "插入"}, {32601, "删除"}, {32602, "修改", false}}};
    TrackPopupMenu(menu);
    EndDialog(ui::IDOK);
  }
  void OnDelete() { deleted = true; }
  // Starts at -1 because the clicked row is 0: a handler that never ran must not look like a hit.
  int row = -1;
  bool deleted = false;
};

TEST(HeadlessLoop, PopupMenusTakeTheirPick) {
  hl::Start(hl::Script().RightClickRow(1008, 0).MenuPick(32601));
  Popup p;
  EXPECT_EQ(ui::IDOK, p.DoModal());
  EXPECT_EQ(0, p.row);
  EXPECT_TRUE(p.deleted);
  EXPECT_TRUE(hl::Failures().empty());
}

// Needs no loop or script: Dispatch hands the event straight to the dialog. One step up from 80
// would be 81, past the range of 20 to 80, so kWrapAround brings the position back to 20, and the
// buddy edit gets the same number as text.
TEST(HeadlessLoop, UpDownWritesItsBuddyAndWraps) {
  ui::Dialog d("CSpin", "", ui::Rect{});
  d.Add(ui::Kind::Edit, 1108, ui::Rect{});
  ui::Control& spin = d.Add(ui::Kind::UpDown, 1109, ui::Rect{}, "", ui::kWrapAround);
  spin.SetRange(20, 80);
  spin.SetPosition(80);
  spin.SetBuddy(1108);
  d.Dispatch(ui::Event{1109, ui::Notify::UpDownMoved, -1, -1, 1});
  EXPECT_EQ(20, spin.position());
  EXPECT_EQ("20", d.GetItemText(1108));
}

}  // namespace

namespace {

// A hidden host that chains two steps through a posted message, as a remote
// plug-in's reply handler starts the next request.
class ChainHost : public common::CHostDialog {
 public:
  ChainHost() { OnMessage(ui::WM_USER + 1, &ChainHost::OnNext); }

 protected:
  // Does not finish here: Run can return only if its loop goes on to deliver the posted message to
  // OnNext.
  void StartWork() override { PostMessage(ui::WM_USER + 1, 0, 0); }
  intptr_t OnNext(uintptr_t, intptr_t) {
    Finish("$QRN$C=chained");
    return 0;
  }
};

// Shows two loops at once: its own on the UI thread, and that of the hidden host on the worker.
// The answer crosses over through SendToUi.
class Starter : public ui::Dialog {
 public:
  Starter() : ui::Dialog("CStarter", "", ui::Rect{}) { OnMessage(ui::WM_HOST_NOTIFY, &Starter::OnDone); }
  bool OnInitDialog() override {
    ui::StartWorker([this] {
      ChainHost host;   // runs on this worker, apart from the UI thread's loop
      std::string answer = host.Run();
      // Passes the address of a string on the worker's stack, which is valid only while this
      // lambda has not returned.
      ui::SendToUi(*this, ui::WM_HOST_NOTIFY, 0, reinterpret_cast<intptr_t>(&answer));
    });
    return true;
  }
  // Copies the string before returning, because the pointer must not be used once the worker goes
  // on.
  intptr_t OnDone(uintptr_t, intptr_t l) {
    answer = *reinterpret_cast<std::string*>(l);
    EndDialog(ui::IDOK);
    return 0;
  }
  std::string answer;
};

// There is no script, so the UI loop has nothing of its own to do; it must wait for the busy
// worker and not report a failure.
TEST(HeadlessLoop, AHiddenHostOnAWorkerRunsItsOwnLoop) {
  hl::Reset();
  Starter s;
  EXPECT_EQ(ui::IDOK, s.DoModal());
  EXPECT_EQ("$QRN$C=chained", s.answer);
  EXPECT_TRUE(hl::Failures().empty());
}

}  // namespace
