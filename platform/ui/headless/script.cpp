/*
 * Builds scripts of user steps and keeps the one run state that the headless backend and its tests
 * share. Each Script method appends a Step and returns the script, so calls chain; nothing happens
 * to a dialog until Start has moved the steps into the state and a modal loop takes them from the
 * front. The backend writes boxes, opened dialogs, failures and the clock into that same state,
 * and the query functions at the end read it back. Start must therefore come before the dialogs it
 * drives, and results must be read before the next Start or Reset.
 */
#include "platform/ui/headless/script.h"

#include <cstdio>
#include <mutex>

#include "platform/text/gbk.h"
#include "platform/ui/headless/state.h"

namespace ui::headless {

State& GetState() {
  // Created at the first call and kept for the life of the program. It has no lock of its own.
  static State state;
  return state;
}

// Only reports and records; it neither throws nor ends a dialog, so a caller that must stop has to
// do that itself.
void Fail(std::string message) {
  // The record keeps GBK; the terminal reads UTF-8.
  std::fprintf(stderr, "headless UI: %s\n", text::GbkToUtf8(message).c_str());
  GetState().failures.push_back(std::move(message));
}

namespace {
Step Make(Step::Kind kind, int id = 0, int index = 0, std::string text = {}) {
  Step s{kind};
  s.id = id;
  s.index = index;
  s.text = std::move(text);
  return s;
}
}  // namespace

std::string Step::Describe() const {
  // Indexed by the enum value, so the names must stay in the order of Step::Kind; a kind added
  // there needs its name at the same place here.
  static const char* names[] = {
      "Expect", "Type", "Click", "Pick", "PickText", "Check", "CheckListItem", "Focus", "ClickRow",
      "CtrlClickRow", "DoubleClickRow", "RightClickRow", "ClickColumn", "SelectTab", "PickDate", "ScrollMonth", "Spin",
      "Command", "SysCommand", "MenuPick", "MenuDismiss", "Answer", "Key", "Close", "Wait", "Do"};
  std::string out = names[kind];
  out += "(";
  // Typed text is left out: Pick(1001, 2) reads "Pick(1001, 2)", but Type(1001, "abc") reads
  // "Type(1001, 0)".
  if (kind == Expect) out += text;
  else out += std::to_string(id) + ", " + std::to_string(index);
  out += ")";
  return out;
}

Script& Script::Expect(std::string name) { steps.push_back(Make(Step::Expect, 0, 0, std::move(name))); return *this; }
Script& Script::Type(int id, std::string text) { steps.push_back(Make(Step::Type, id, 0, std::move(text))); return *this; }
Script& Script::Click(int id) { steps.push_back(Make(Step::Click, id)); return *this; }
Script& Script::Pick(int id, int index) { steps.push_back(Make(Step::Pick, id, index)); return *this; }
Script& Script::PickText(int id, std::string item) { steps.push_back(Make(Step::PickText, id, 0, std::move(item))); return *this; }
Script& Script::Check(int id, bool on) { steps.push_back(Make(Step::Check, id, on ? 1 : 0)); return *this; }
Script& Script::CheckListItem(int id, int index, bool on) {
  // The on flag travels as text because index already holds the item; the backend compares it with
  // "1".
  Step s = Make(Step::CheckListItem, id, index, on ? "1" : "0");
  steps.push_back(s);
  return *this;
}
Script& Script::Focus(int id) { steps.push_back(Make(Step::Focus, id)); return *this; }
Script& Script::ClickRow(int id, int row) { steps.push_back(Make(Step::ClickRow, id, row)); return *this; }
Script& Script::CtrlClickRow(int id, int row) { steps.push_back(Make(Step::CtrlClickRow, id, row)); return *this; }
Script& Script::DoubleClickRow(int id, int row) { steps.push_back(Make(Step::DoubleClickRow, id, row)); return *this; }
Script& Script::RightClickRow(int id, int row) { steps.push_back(Make(Step::RightClickRow, id, row)); return *this; }
Script& Script::ClickColumn(int id, int column) { steps.push_back(Make(Step::ClickColumn, id, column)); return *this; }
Script& Script::SelectTab(int id, int index) { steps.push_back(Make(Step::SelectTab, id, index)); return *this; }
Script& Script::PickDate(int id, Date date) {
  Step s = Make(Step::PickDate, id);
  s.date = date;
  steps.push_back(s);
  return *this;
}
Script& Script::ScrollMonth(int id, int months) { steps.push_back(Make(Step::ScrollMonth, id, months)); return *this; }
Script& Script::Spin(int id, int delta) { steps.push_back(Make(Step::Spin, id, delta)); return *this; }
Script& Script::Command(int id) { steps.push_back(Make(Step::Command, id)); return *this; }
Script& Script::SysCommand(int id) { steps.push_back(Make(Step::SysCommand, id)); return *this; }
Script& Script::MenuPick(int id) { steps.push_back(Make(Step::MenuPick, id)); return *this; }
Script& Script::MenuDismiss() { steps.push_back(Make(Step::MenuDismiss)); return *this; }
Script& Script::Answer(int answer, std::string textContains) {
  steps.push_back(Make(Step::Answer, 0, answer, std::move(textContains)));
  return *this;
}
Script& Script::Key(int virtualKey) { steps.push_back(Make(Step::Key, 0, virtualKey)); return *this; }
Script& Script::Close() { steps.push_back(Make(Step::Close)); return *this; }
Script& Script::Wait(int milliseconds) { steps.push_back(Make(Step::Wait, 0, milliseconds)); return *this; }
Script& Script::MoveMouse(Point at) {
  // Queued as a Do step, so it appears as "Do(0, 0)" in descriptions. The point is captured by
  // value, since the lambda runs long after this call returned.
  return Do([at](Dialog& d) {
    GetState().cursor = at;
    Message moved;
    moved.kind = Message::MouseMove;
    moved.point = at;
    // The search does not stop at a hit, so where controls overlap the last one in order gets the
    // message. Right and bottom edges are outside: a control from 10 to 60 is hit at 59 but not at
    // 60.
    for (int id : d.order()) {
      const Control& c = d.Item(id);
      const Rect& r = c.rect();
      if (c.visible() && c.kind() != Kind::Tooltip && at.x >= r.left && at.x < r.right() && at.y >= r.top &&
          at.y < r.bottom())
        moved.controlId = id;
    }
    d.DeliverMessage(moved);
  });
}

Script& Script::Do(std::function<void(Dialog&)> fn) {
  Step s = Make(Step::Do);
  s.action = std::move(fn);
  steps.push_back(std::move(s));
  return *this;
}

void Start(Script script) {
  State& st = GetState();
  // The whole state is replaced first; recording is switched on and the steps queued after that,
  // or the assignment would wipe them.
  st = State{};
  st.recordOpened = true;
  for (auto& s : script.steps) st.steps.push_back(std::move(s));
}

void Reset() { Start(Script{}); }

// An empty result after a run means every step was taken, though a taken step may still have
// failed.
std::vector<std::string> PendingSteps() {
  std::vector<std::string> out;
  for (const auto& s : GetState().steps) out.push_back(s.Describe());
  return out;
}

// These references show the live record: it grows as dialogs run, and Start empties it. Copy what
// must outlast the run.
const std::vector<ShownBox>& MessageBoxes() { return GetState().boxes; }
const std::vector<OpenedDialog>& OpenedDialogs() { return GetState().opened; }
const std::vector<std::string>& Failures() { return GetState().failures; }
std::string LastFailure() {
  const auto& f = GetState().failures;
  return f.empty() ? std::string() : f.back();
}
long long Now() { return GetState().now; }

}  // namespace ui::headless
