// The headless backend: the model alone, a virtual clock for timers, and the
// script of user steps (script.h says in which order a loop takes its work).
// <chrono> itself is not included: its C++20 unit suffixes hold a character
// with no GBK form; <condition_variable> brings the durations.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/text/gbk_chars.h"
#include "platform/ui/headless/state.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/ui.h"

namespace ui {
namespace {

using headless::Fail;
using headless::GetState;
using headless::Step;

// Timer fires in a row without any other progress before a loop counts as
// spinning.
constexpr int kSpinLimit = 100000;
// How long a loop waits for a running worker to say something.
constexpr auto kWorkerSilence = std::chrono::seconds(120);

std::string Name(const Dialog& d) {
  std::string out = d.className();
  if (!d.caption().empty()) out += " \"" + d.caption() + "\"";
  return out;
}

// due is an absolute time on the virtual clock, period the interval in milliseconds: one of 50 ms
// started at 200 holds {50, 250}.
struct Timer {
  int period;
  long long due;
};

// Keeps the timers of one running dialog. The other notifications do nothing, since there is no
// window to repaint and the steps read the dialog model directly.
class Peer : public WindowPeer {
 public:
  std::map<int, Timer> timers;
  void WindowChanged(Dialog&, Aspect) override {}
  void ControlAdded(Dialog&, Control&) override {}
  void FocusChanged(Dialog&, int) override {}
  void ModalEnded(Dialog&, int) override {}
  // Setting an id that already runs replaces its entry, so its interval starts afresh from the
  // present virtual time; 0 ms stops it.
  void TimerChanged(Dialog&, int id, int ms) override {
    if (ms == 0) timers.erase(id);
    else timers[id] = Timer{ms, GetState().now + ms};
  }
};

class Headless : public Backend {
 public:
  const char* name() const override { return "headless"; }

  int RunModal(Dialog& dialog) override {
    // The owner is read before PushModal; afterwards the top of the stack would be this dialog
    // itself.
    Dialog* owner = ModalStack().empty() ? nullptr : ModalStack().back();
    auto& st = GetState();
    if (st.recordOpened) st.opened.push_back({dialog.className(), dialog.caption(), dialog.neverShown()});
    // The peer lives on this stack frame, so it must be out of peers_ and detached from the dialog
    // before the return. Timers the dialog already had when it was run start counting here, from
    // the current virtual time.
    Peer peer;
    for (auto& [id, ms] : dialog.timers()) peer.timers[id] = Timer{ms, st.now + ms};
    dialog.AttachPeer(&peer);
    PushModal(&dialog);
    peers_.push_back({&dialog, &peer});
    dialog.SetRunning(true, owner);
    // SetRunning may leave the dialog already ended. InitDialog is then skipped, Loop returns at
    // once, and the cleanup below still runs.
    if (!dialog.ended()) dialog.InitDialog();
    Loop(dialog);
    dialog.SetRunning(false, nullptr);
    ErasePeer(&dialog);
    PopModal(&dialog);
    dialog.AttachPeer(nullptr);
    return dialog.endCode();
  }

  int ShowMessageBox(Dialog* owner, const std::string& text, const std::string& title,
                     unsigned style) override {
    auto& st = GetState();
    headless::ShownBox box{owner ? owner->className() : "", title, text, style, 0};
    // The low four bits of a message box style hold its button set and the icon lies above them:
    // MB_YESNO with MB_ICONQUESTION is 0x24, and the mask leaves 4, MB_YESNO.
    unsigned buttons = style & 0xF;
    // Only the front step is looked at. An Answer whose text does not occur in this box stays
    // queued for a later one, and this box falls through to the defaults below.
    if (!st.steps.empty() && st.steps.front().kind == Step::Answer &&
        (st.steps.front().text.empty() || text.find(st.steps.front().text) != std::string::npos)) {
      box.answer = st.steps.front().index;
      st.steps.pop_front();
    } else if (buttons == MB_OK) {
      box.answer = IDOK;
    } else {
      box.answer = buttons == MB_YESNO ? IDNO : IDCANCEL;
      Fail("message box \"" + title + "\" asks a question and no Answer step is waiting");
    }
    // The box is recorded after its answer is settled, and also when the question failed, so the
    // record shows what the caller was told.
    st.boxes.push_back(box);
    return box.answer;
  }

  // Callable from a worker: fn is only queued here and runs later on the thread of the modal loop,
  // in the order posted.
  void Post(std::function<void()> fn) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(fn));
    }
    cv_.notify_all();
  }

  // Blocks the calling thread until a modal loop has run fn. The loop's own thread must not call
  // it, as it would wait for a queue that only it empties. Capturing by reference works because
  // this frame outlives the queued call.
  void RunOnUiThread(std::function<void()> fn) override {
    std::mutex doneMutex;
    std::condition_variable doneCv;
    bool done = false;
    Post([&] {
      fn();
      // The flag is set and the waiter notified under the lock, so the waiter cannot return and
      // destroy doneMutex and doneCv while this lambda still uses them.
      std::lock_guard<std::mutex> lock(doneMutex);
      done = true;
      doneCv.notify_all();
    });
    std::unique_lock<std::mutex> lock(doneMutex);
    doneCv.wait(lock, [&] { return done; });
  }

  int TrackPopupMenu(Dialog& dialog, const MenuItem& popup) override {
    auto& st = GetState();
    if (!st.steps.empty() && st.steps.front().kind == Step::MenuPick) {
      int id = st.steps.front().id;
      st.steps.pop_front();
      // The step is already consumed here. A missing or disabled command records a failure and
      // returns 0, the same result as a dismissed menu, and the dialog goes on running.
      const MenuItem* item = Find(popup, id);
      if (item == nullptr || !item->enabled) {
        Fail("popup menu of " + Name(dialog) + ": command " + std::to_string(id) +
             (item ? " is disabled" : " is not in the menu"));
        return 0;
      }
      return id;
    }
    if (!st.steps.empty() && st.steps.front().kind == Step::MenuDismiss) {
      st.steps.pop_front();
      return 0;
    }
    Fail("popup menu of " + Name(dialog) + " opened and no MenuPick step is waiting");
    return 0;
  }

  Rect WorkArea() const override { return Rect{0, 0, 1280, 984}; }
  Point CursorPosition(const Dialog&) const override { return GetState().cursor; }
  // The program's fixed-pitch face: every byte of a GBK text half an em wide.
  Size MeasureText(const Font& font, const std::string& text) const override {
    // Multiplying before halving keeps odd heights exact: 6 bytes at height 15 give 6 * 15 / 2 =
    // 45 wide, where 6 * (15 / 2) would give 42. The line height is 15 + 5 = 20.
    return Size{static_cast<int>(text.size()) * font.pixelHeight / 2, font.pixelHeight + font.pixelHeight / 3};
  }
  void Flush() override {}

  void WorkerStarted() override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++workers_;
  }
  // The notification matters even when nothing was posted: a loop asleep in wait_for also wakes
  // when the count reaches zero.
  void WorkerEnded() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --workers_;
    }
    cv_.notify_all();
  }

 private:
  static const MenuItem* Find(const MenuItem& menu, int id) {
    // Id 0 matches no item, because TrackPopupMenu returns 0 for no choice. The search goes depth
    // first, so of two items with the same id the earlier one wins.
    if (menu.id == id && id != 0) return &menu;
    for (const auto& child : menu.children)
      if (const MenuItem* hit = Find(child, id)) return hit;
    return nullptr;
  }

  // The peer of a running dialog, or nullptr.
  Peer* PeerOf(const Dialog* dialog) const {
    for (const auto& [d, peer] : peers_)
      if (d == dialog) return peer;
    return nullptr;
  }

  void ErasePeer(const Dialog* dialog) {
    for (auto it = peers_.begin(); it != peers_.end(); ++it) {
      if (it->first == dialog) {
        peers_.erase(it);
        return;
      }
    }
  }

  bool RunQueued() {
    std::function<void()> fn;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (queue_.empty()) return false;
      // The call is moved out and the lock released before it runs. fn may post more work or open
      // a nested dialog whose loop takes from this same queue, and mutex_ is not recursive.
      fn = std::move(queue_.front());
      queue_.pop_front();
    }
    fn();
    return true;
  }

  int Workers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return workers_;
  }

  // The earliest timer of every running dialog (Windows fires the owner's
  // timers inside a nested modal loop too).
  bool NextTimer(Dialog*& who, int& id, long long& due) {
    bool found = false;
    for (Dialog* d : ModalStack()) {
      Peer* peer = PeerOf(d);
      if (peer == nullptr) continue;
      for (auto& [tid, t] : peer->timers) {
        // The strict comparison settles ties: of timers due at the same moment, the one met first
        // wins, which means the dialog earlier on the modal stack and, within a dialog, the lower
        // id.
        if (!found || t.due < due) {
          found = true;
          who = d;
          id = tid;
          due = t.due;
        }
      }
    }
    return found;
  }

  void Fire(Dialog* who, int id) {
    auto& timer = PeerOf(who)->timers[id];
    // The next due time is set before the handler runs: a period of 50 fired at 200 gives 250. The
    // handler may stop the timer, which erases the entry this reference names, or open a nested
    // loop, which would otherwise find the timer still due and fire it again.
    timer.due = GetState().now + timer.period;
    who->FireTimer(id);
  }

  void Loop(Dialog& dialog) {
    auto& st = GetState();
    // Counts timer fires since the last queued call or script step. Both fire paths below add to
    // it, so fire number 100001 in a row leaves the loop.
    int spins = 0;
    while (!dialog.ended()) {
      if (RunQueued()) {
        spins = 0;
        continue;
      }
      Dialog* who = nullptr;
      int id = 0;
      long long due = 0;
      bool hasTimer = NextTimer(who, id, due);
      // Fires what is due without moving the clock, for example the second of two timers that
      // share a due time. This comes before the worker check, so such a timer fires even while a
      // worker runs.
      if (hasTimer && due <= st.now) {
        Fire(who, id);
        if (++spins > kSpinLimit) break;
        continue;
      }
      int workers = Workers();
      // While a worker runs, the user waits for it: no steps, no clock.
      if (workers > 0) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The limit is real time, not the virtual clock. The predicate reads queue_ and workers_
        // under mutex_, so a post made just before the wait is not missed; after waking, the loop
        // starts again at its top and takes the queued call there.
        if (!cv_.wait_for(lock, kWorkerSilence, [&] { return !queue_.empty() || workers_ == 0; })) {
          lock.unlock();
          Fail(Name(dialog) + ": a worker thread said nothing for 120 s");
          dialog.EndDialog(kModalFailed);
        }
        continue;
      }
      Dialog* top = ModalStack().back();
      // A dialog that is never shown takes no steps. They stay queued for the next visible dialog,
      // while its timers go on below.
      if (!top->neverShown() && !st.steps.empty() && Applies(*top, st.steps.front())) {
        Step step = std::move(st.steps.front());
        // The step leaves the queue before it is taken, because Take may open a nested dialog or a
        // message box, and that one must find the following step at the front.
        st.steps.pop_front();
        Take(*top, step);
        spins = 0;
        continue;
      }
      if (hasTimer) {
        // With no other work left, the clock jumps: at 0 with timers due at 250 and 1000 it
        // becomes 250, and no real time passes.
        st.now = due;
        Fire(who, id);
        if (++spins > kSpinLimit) break;
        continue;
      }
      break;
    }
    // The last timer fire before a break may have ended the dialog itself; that is a normal end
    // and no failure.
    if (dialog.ended()) return;
    std::string why = Name(dialog) + ": nothing left to do";
    if (spins > kSpinLimit) why = Name(dialog) + ": only timers fire, nothing else happens";
    if (!st.steps.empty()) why += "; next step " + st.steps.front().Describe() + " does not apply";
    else why += " and no scripted step is waiting";
    Fail(why);
    dialog.EndDialog(kModalFailed);
  }

  static bool Applies(Dialog& top, const Step& step) {
    // An Expect that names another dialog stays at the front and holds back every step behind it
    // until a matching dialog is on top.
    if (step.kind == Step::Expect) return top.className() == step.text || top.caption() == step.text;
    // Answers and menu picks wait for their box or menu.
    return step.kind != Step::Answer && step.kind != Step::MenuPick && step.kind != Step::MenuDismiss;
  }

  void StepFailed(Dialog& d, const Step& step, const std::string& why) {
    // The step has already been removed from the script. Ending the dialog with kModalFailed makes
    // its loop stop at the next check, and the code comes back from RunModal.
    Fail(Name(d) + ": step " + step.Describe() + ": " + why);
    d.EndDialog(kModalFailed);
  }

  // The control a step acts on, or nullptr after reporting why it cannot.
  Control* Target(Dialog& d, const Step& step) {
    Control* c = d.Find(step.id);
    if (c == nullptr) StepFailed(d, step, "no such control");
    else if (!c->visible()) StepFailed(d, step, "control is hidden");
    else if (!c->enabled()) StepFailed(d, step, "control is disabled");
    else return c;
    return nullptr;
  }

  static std::string Typed(const Control& c, std::string text) {
    // Digits are filtered before the length limit applies: "12-345" with a limit of 4 becomes
    // "12345" and then "1234". Cutting first would leave only "123". A limit of 0 means none.
    if (c.HasStyle(kDigitsOnly)) {
      std::string digits;
      for (char ch : text)
        if (ch >= '0' && ch <= '9') digits.push_back(ch);
      text = digits;
    }
    // Never cut a GBK character in half.
    if (c.limit() > 0 && static_cast<int>(text.size()) > c.limit())
      text = std::string(text::FitBytes(text, static_cast<size_t>(c.limit())));
    return text;
  }

  void ClickRadio(Dialog& d, Control& radio) {
    for (int member : RadioGroup(d, radio.id())) d.Item(member).SetCheck(member == radio.id() ? 1 : 0);
  }

  // A list box says only that its selection changed (when it did) and that
  // a line was double-clicked; a right click on it says nothing.
  void ClickListBoxLine(Dialog& d, Control& c, const Step& step) {
    if (step.index < 0 || step.index >= c.ItemCount()) return StepFailed(d, step, "no such item");
    d.SetFocus(c.id());
    if (step.kind == Step::RightClickRow) return;
    if (c.selection() != step.index) {
      c.SetSelection(step.index);
      d.Dispatch(Event{c.id(), Notify::SelChanged, step.index});
    }
    if (step.kind == Step::DoubleClickRow) d.Dispatch(Event{c.id(), Notify::DoubleClicked, step.index});
  }

  // A report list: the click's selection first, one change for every row
  // newly selected, then the click itself. A right click on a selected row
  // keeps the selection as it is; a double click is a click, then the
  // double click.
  void ClickListViewRow(Dialog& d, Control& c, const Step& step) {
    if (step.index < 0 || step.index >= c.RowCount()) return StepFailed(d, step, "no such row");
    d.SetFocus(c.id());
    if (step.kind != Step::RightClickRow || !c.RowSelected(step.index)) {
      // The old selection is saved before it is cleared, to tell newly selected rows from kept
      // ones. With rows 1 and 3 selected, a plain click on 3 notifies no change, and a click on 4
      // notifies row 4 only; rows that lose their selection are not reported.
      std::vector<bool> before;
      for (int r = 0; r < c.RowCount(); ++r) before.push_back(c.RowSelected(r));
      bool adding = step.kind == Step::CtrlClickRow && !c.HasStyle(kSingleSelect);
      if (!adding)
        for (int r = 0; r < c.RowCount(); ++r) c.UserSelectRow(r, false);
      // A Ctrl click on a row already selected takes it out of the selection; in the other cases
      // the row ends up selected.
      c.SelectRow(step.index, !(adding && before[step.index]));
      // A handler may end the dialog, so this is checked before each further event.
      for (int r = 0; r < c.RowCount() && !d.ended(); ++r)
        if (c.RowSelected(r) && !before[r]) d.Dispatch(Event{c.id(), Notify::SelChanged, r});
    }
    if (d.ended()) return;
    if (step.kind == Step::RightClickRow) return d.Dispatch(Event{c.id(), Notify::RightClicked, step.index});
    d.Dispatch(Event{c.id(), Notify::Clicked, step.index});
    if (step.kind == Step::DoubleClickRow && !d.ended())
      d.Dispatch(Event{c.id(), Notify::DoubleClicked, step.index});
  }

  void Take(Dialog& d, const Step& step) {
    switch (step.kind) {
      case Step::Expect:
        return;
      case Step::Do:
        step.action(d);
        return;
      case Step::Close:
        d.Close();
        return;
      case Step::Key:
        d.DeliverMessage(Message{Message::KeyDown, step.index, d.focus(), {}});
        return;
      // Timers inside the span fire at their own times. Waiting 1000 from 0 with a 300 ms timer
      // fires at 300, 600 and 900, then the clock is set to 1000.
      case Step::Wait: {
        long long target = GetState().now + step.index;
        Dialog* who = nullptr;
        int id = 0;
        long long due = 0;
        while (!d.ended() && NextTimer(who, id, due) && due <= target) {
          GetState().now = due;
          Fire(who, id);
        }
        // The clock only moves forward: a timer handler may have run a nested dialog that already
        // took it past target.
        if (GetState().now < target) GetState().now = target;
        return;
      }
      case Step::SysCommand:
        d.Dispatch(Event{step.id, Notify::SysCommand});
        return;
      case Step::Command: {
        // The command may sit in the menu, on toolbars or both, and one enabled place is enough.
        // The two flags are kept apart so that a missing id and a disabled command fail with
        // different messages.
        bool enabled = false, found = false;
        if (MenuItem* item = d.FindMenuItem(step.id)) found = true, enabled = item->enabled;
        for (int id : d.order()) {
          Control& c = d.Item(id);
          if (c.kind() != Kind::Toolbar) continue;
          for (const auto& b : c.buttons())
            if (b.id == step.id && !b.separator) found = true, enabled = enabled || b.enabled;
        }
        if (!found) return StepFailed(d, step, "no menu item or toolbar button with this id");
        if (!enabled) return StepFailed(d, step, "command is disabled");
        d.Dispatch(Event{step.id, Notify::Command});
        return;
      }
      // The remaining kinds act on a control, which Target requires to exist, be visible and be
      // enabled.
      default:
        break;
    }
    Control* c = Target(d, step);
    if (c == nullptr) return;
    switch (step.kind) {
      case Step::Focus:
        d.SetFocus(c->id());
        return;
      case Step::Type:
        if (c->kind() != Kind::Edit && c->kind() != Kind::ComboBox)
          return StepFailed(d, step, "not an edit");
        if (c->HasStyle(kReadOnly) || c->HasStyle(kDropList)) return StepFailed(d, step, "read-only");
        d.SetFocus(c->id());
        // Text, caret and combo selection are all updated before the event goes out, so the
        // handler reads the finished state.
        c->UserSetText(Typed(*c, step.text));
        c->SetSel(static_cast<int>(c->text().size()), static_cast<int>(c->text().size()));
        // The toolkit's combo drops its active item once its entry is typed in.
        if (c->kind() == Kind::ComboBox) c->UserSetSelection(-1);
        d.Dispatch(Event{c->id(), Notify::TextChanged});
        return;
      case Step::Click:
        if (c->kind() == Kind::CheckBox) c->SetCheck(c->check() ? 0 : 1);
        if (c->kind() == Kind::Radio) ClickRadio(d, *c);
        d.Dispatch(Event{c->id(), Notify::Clicked});
        return;
      case Step::Check:
        // A radio button notifies a click even if it already had the wanted state; a check box
        // already in that state returns without an event.
        if (c->kind() == Kind::Radio) {
          if (step.index) ClickRadio(d, *c);
          else c->SetCheck(0);
        } else if (c->check() != step.index) {
          c->SetCheck(step.index);
        } else {
          return;
        }
        d.Dispatch(Event{c->id(), Notify::Clicked});
        return;
      case Step::CheckListItem:
        if (step.index < 0 || step.index >= c->ItemCount()) return StepFailed(d, step, "no such item");
        c->SetItemChecked(step.index, step.text == "1");
        d.Dispatch(Event{c->id(), Notify::ItemChecked, step.index});
        return;
      case Step::Pick:
      case Step::PickText:
      case Step::SelectTab: {
        int index = step.kind == Step::PickText ? c->FindItem(step.text) : step.index;
        if (index < 0 || index >= c->ItemCount()) return StepFailed(d, step, "no such item");
        // Focus moves even when the item turns out to be selected already; picking a tab leaves
        // the focus where it was.
        if (c->kind() != Kind::Tab) d.SetFocus(c->id());
        // A click on the item already selected changes nothing and says nothing.
        if (index == c->selection()) return;
        c->SetSelection(index);
        d.Dispatch(Event{c->id(), c->kind() == Kind::Tab ? Notify::TabChanged : Notify::SelChanged, index});
        return;
      }
      case Step::ClickRow:
      case Step::CtrlClickRow:
      case Step::DoubleClickRow:
      case Step::RightClickRow:
        if (c->kind() == Kind::ListBox) return ClickListBoxLine(d, *c, step);
        return ClickListViewRow(d, *c, step);
      case Step::ClickColumn:
        if (step.index < 0 || step.index >= c->ColumnCount()) return StepFailed(d, step, "no such column");
        d.Dispatch(Event{c->id(), Notify::ColumnClicked, -1, step.index});
        return;
      case Step::PickDate:
      case Step::ScrollMonth:
        // PickDate accepts a month calendar or a date picker, ScrollMonth only a month calendar.
        if (c->kind() != Kind::MonthCalendar && (step.kind == Step::ScrollMonth || c->kind() != Kind::DateTimePicker))
          return StepFailed(d, step, "not a calendar");
        d.SetFocus(c->id());
        c->SetDate(step.kind == Step::PickDate ? step.date : MonthsLater(c->date(), step.index));
        d.Dispatch(Event{c->id(), Notify::DatePicked});
        return;
      case Step::Spin:
        // Only the notification is sent, with the delta in its last field; changing any value is
        // left to the dialog's handler.
        d.Dispatch(Event{c->id(), Notify::UpDownMoved, -1, -1, step.index});
        return;
      default:
        return;
    }
  }

  // Guards queue_ and workers_, which worker threads touch. peers_ is used without it, by the
  // thread that runs the modal loops.
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> queue_;
  int workers_ = 0;
  // The running dialogs' peers, as deep as the modal stack: a list, which
  // keeps its room from one plug-in call to the next.
  std::vector<std::pair<Dialog*, Peer*>> peers_;
};

}  // namespace

Backend& HeadlessBackend() {
  static Headless backend;
  return backend;
}

}  // namespace ui
