/*
 * Keeps a dialog's state in plain members and reports changes to an attached peer, so the model
 * works the same with no peer at all. Setters store first and notify second, which lets the peer
 * read the new value back from the dialog. Input arrives through DeliverMessage, which turns keys
 * into events, and Dispatch, which runs the bound handlers and falls back to OnOK or OnCancel.
 * These normally reach EndDialog, which records the result and tells the peer the modal run is
 * over. Posted messages take a separate path, through a queue into SendMessage and its own handler
 * map.
 */
#include "platform/ui/dialog.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/backend.h"
#include "platform/ui/ui.h"

namespace ui {

// The switch has no default; a value outside the enumerators falls through to the generic name, so
// the result is never null.
const char* NotifyName(Notify notify) {
  switch (notify) {
    case Notify::Clicked: return "clicked";
    case Notify::DoubleClicked: return "double-clicked";
    case Notify::RightClicked: return "right-clicked";
    case Notify::TextChanged: return "text changed";
    case Notify::SelChanged: return "selection changed";
    case Notify::FocusGained: return "focus gained";
    case Notify::FocusLost: return "focus lost";
    case Notify::ColumnClicked: return "column clicked";
    case Notify::TabChanged: return "tab changed";
    case Notify::DatePicked: return "date picked";
    case Notify::UpDownMoved: return "up-down moved";
    case Notify::ItemChecked: return "item checked";
    case Notify::Command: return "command";
    case Notify::SysCommand: return "system command";
  }
  return "notification";
}

Dialog::Dialog(std::string className, std::string caption, Rect rect)
    : className_(std::move(className)), caption_(std::move(caption)), rect_(rect) {}

// Destroying alive_ expires the weak pointers held by queued posts, which is how they learn that
// the dialog is gone.
Dialog::~Dialog() = default;

int Dialog::DoModal() {
  // Clearing the previous result lets the same object run again; with ended_ still set, EndDialog
  // would return at once.
  ended_ = false;
  endCode_ = 0;
  // A hidden host called from a worker thread (a remote plug-in used by the
  // start-up worker) runs on that thread, apart from the UI thread's loops.
  if (neverShown_ && !OnUiThread()) return RunDetachedLoop(*this);
  return CurrentBackend().RunModal(*this);
}

// The first code wins: after EndDialog(IDOK), a later EndDialog(IDCANCEL) changes nothing. ended_
// is set before the peer is told, so a nested call from there is ignored too.
void Dialog::EndDialog(int code) {
  if (ended_) return;
  ended_ = true;
  endCode_ = code;
  if (peer_) peer_->ModalEnded(*this, code);
}

void Dialog::SetRunning(bool running, Dialog* owner) {
  running_ = running;
  // The owner is kept only during a run, so CenterWindow on a dialog that is not running uses the
  // work area.
  owner_ = running ? owner : nullptr;
}

void Dialog::WindowChanged(Aspect aspect) {
  if (peer_) peer_->WindowChanged(*this, aspect);
}

void Dialog::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  WindowChanged(Aspect::Text);
}

void Dialog::MoveWindow(Rect rect) {
  rect_ = rect;
  WindowChanged(Aspect::Rect);
}

void Dialog::CenterWindow() {
  Backend& backend = CurrentBackend();
  Rect area = backend.WorkArea();
  if (owner_ && owner_->windowVisible() && !owner_->neverShown()) area = backend.WindowBounds(*owner_);
  // The rect's size is the client area; the window around it is centred.
  Rect whole = backend.WindowBounds(*this);
  // Only the position changes. With an area at left 100 and 800 wide, a whole window 300 wide gets
  // left = 100 + (800 - 300) / 2 = 350.
  rect_.left = area.left + (area.width - whole.width) / 2;
  rect_.top = area.top + (area.height - whole.height) / 2;
  WindowChanged(Aspect::Rect);
}

void Dialog::ShowWindow(bool show) {
  windowVisible_ = show;
  WindowChanged(Aspect::Visible);
}

void Dialog::SetFont(Font font) {
  font_ = std::move(font);
  WindowChanged(Aspect::Font);
}

void Dialog::SetIcon(std::string fileName) {
  icon_ = std::move(fileName);
  WindowChanged(Aspect::Image);
}

void Dialog::SetBackColour(Colour colour) {
  backColour_ = colour;
  WindowChanged(Aspect::Colours);
}

Control& Dialog::Add(Kind kind, int id, Rect rect, std::string text, uint32_t style) {
  auto control = std::make_unique<Control>(kind, id, rect, std::move(text), style);
  Control& ref = *control;
  // Adding an existing id replaces its control but keeps its place in the order. The old control
  // is destroyed, so references to it must not be used afterwards.
  if (controls_.count(id) == 0) order_.push_back(id);
  controls_[id] = std::move(control);
  if (peer_) peer_->ControlAdded(*this, ref);
  return ref;
}

Control& Dialog::Item(int id) {
  auto it = controls_.find(id);
  if (it == controls_.end()) {
    std::fprintf(stderr, "%s has no control %d\n", className_.c_str(), id);
    std::abort();
  }
  return *it->second;
}

const Control& Dialog::Item(int id) const { return const_cast<Dialog*>(this)->Item(id); }

Control* Dialog::Find(int id) {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.get();
}

// Ids in the range without a control are skipped, and an id outside the range clears them all.
void Dialog::CheckRadioButton(int first, int last, int id) {
  for (int i = first; i <= last; ++i)
    if (Control* c = Find(i)) c->SetCheck(i == id ? 1 : 0);
}

void Dialog::SetFocus(int id) {
  if (focus_ == id) return;
  int previous = focus_;
  // Stored before any event goes out, so both focus handlers already see the new id, and setting
  // the same id again from one of them stops at the check above. Id 0 means no control has the
  // focus.
  focus_ = id;
  if (peer_) peer_->FocusChanged(*this, id);
  if (previous != 0 && Has(previous)) Dispatch(Event{previous, Notify::FocusLost});
  if (id != 0 && Has(id)) Dispatch(Event{id, Notify::FocusGained});
}

// ---- menus

namespace {
// Depth-first search through nested popups. Id 0 never matches because separators carry it. The
// pointer refers into the menu's own storage and is invalid once SetMenu replaces the bar.
MenuItem* FindIn(std::vector<MenuItem>& items, int id) {
  for (auto& item : items) {
    if (item.id == id && id != 0) return &item;
    if (MenuItem* inner = FindIn(item.children, id)) return inner;
  }
  return nullptr;
}
}  // namespace

void Dialog::SetMenu(std::vector<MenuItem> bar) {
  menu_ = std::move(bar);
  WindowChanged(Aspect::Items);
}

MenuItem* Dialog::FindMenuItem(int id) { return FindIn(menu_, id); }

void Dialog::EnableMenuItem(int id, bool enable) {
  if (MenuItem* item = FindMenuItem(id)) {
    item->enabled = enable;
    WindowChanged(Aspect::Items);
  }
}

void Dialog::SetMenuItemText(int id, std::string text) {
  if (MenuItem* item = FindMenuItem(id)) {
    item->text = std::move(text);
    WindowChanged(Aspect::Items);
  }
}

void Dialog::AddSystemMenuItem(int id, std::string text) {
  systemMenu_.push_back(MenuItem{id, std::move(text)});
  WindowChanged(Aspect::Items);
}

int Dialog::TrackPopupMenu(const MenuItem& popup) {
  int chosen = CurrentBackend().TrackPopupMenu(*this, popup);
  // The command's handlers finish before the caller gets the id, so a caller must not run the
  // command again.
  if (chosen != 0) Dispatch(Event{chosen, Notify::Command});
  return chosen;
}

// ---- timers and messages

void Dialog::SetTimer(int id, int milliseconds) {
  // The peer reads a period of 0 as a killed timer, so a request for 0 ms is stored and announced
  // as 1 ms.
  if (milliseconds < 1) milliseconds = 1;
  timers_[id] = milliseconds;
  if (peer_) peer_->TimerChanged(*this, id, milliseconds);
}

void Dialog::KillTimer(int id) {
  if (timers_.erase(id) && peer_) peer_->TimerChanged(*this, id, 0);
}

// One handler per message: a second binding replaces the first, whereas Bind adds to the list.
void Dialog::BindMessage(unsigned msg, MessageHandler handler) { messages_[msg] = std::move(handler); }

intptr_t Dialog::SendMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) {
  auto it = messages_.find(msg);
  // A caller cannot tell an unbound message from a handler that returned 0.
  if (it == messages_.end()) return 0;
  return it->second(wParam, lParam);
}

void Dialog::PostMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) {
  // Delivered by the loop on the UI thread, after what is running now.
  // A post that outlives its dialog is dropped, never delivered to freed memory.
  Dialog* self = this;
  std::function<void()> fn = [self, alive = std::weak_ptr<bool>(alive_), msg, wParam, lParam] {
    if (alive.lock()) self->SendMessage(msg, wParam, lParam);
  };
  // A hidden dialog on a worker thread takes its posts in its own loop.
  if (!OnUiThread() && PostToThisThreadLoop(fn)) return;
  CurrentBackend().Post(std::move(fn));
}

// ---- dispatch

void Dialog::Bind(int id, Notify code, std::function<void(const Event&)> handler) {
  // Bindings for the same id and code add up and run in the order they were bound.
  bindings_.push_back(Binding{id, code, std::move(handler)});
}

void Dialog::StepUpDown(Control& upDown, int delta) {
  int lo = upDown.rangeMin(), hi = upDown.rangeMax();
  if (lo > hi) std::swap(lo, hi);
  int pos = upDown.position() + delta;
  // With a range of 0 to 100 at position 100, a step of +1 gives 101, which becomes 0 with
  // kWrapAround and stays 100 without it. An overshoot is not carried over: a step of +5 also
  // lands on 0.
  if (pos > hi) pos = upDown.HasStyle(kWrapAround) ? lo : hi;
  if (pos < lo) pos = upDown.HasStyle(kWrapAround) ? hi : lo;
  upDown.SetPosition(pos);
  if (upDown.buddy() != 0)
    if (Control* buddy = Find(upDown.buddy())) buddy->SetText(std::to_string(pos));
}

// An up-down is stepped before its handlers run, so they read the new position.
void Dialog::Dispatch(const Event& event) {
  if (event.code == Notify::UpDownMoved)
    if (Control* c = Find(event.id)) StepUpDown(*c, event.delta);
  bool handled = false;
  // Copy: a handler may bind more handlers.
  auto bindings = bindings_;
  for (const auto& b : bindings) {
    if (b.id == event.id && b.code == event.code) {
      b.handler(event);
      handled = true;
      // Once a handler has ended the dialog, the remaining ones are skipped. handled is already
      // set, so OnOK or OnCancel does not run on top of it.
      if (ended_) break;
    }
  }
  // A bound handler replaces the default: a bound IDOK closes the dialog only if its handler does
  // so.
  if (handled) return;
  if (event.code == Notify::Clicked || event.code == Notify::Command) {
    if (event.id == IDOK) OnOK();
    else if (event.id == IDCANCEL) OnCancel();
  }
}

namespace {
// Enter in an edit that keeps it: a line end in place of the selection, the
// caret after it; nothing where the edit is read-only or full.
bool TypeLineEnd(Control& edit) {
  if (edit.HasStyle(kReadOnly)) return false;
  std::string text = edit.text();
  int from = edit.selStart(), to = edit.selEnd();
  // The line end takes two bytes and the selection gives its own back. With limit 10 and 9 bytes
  // of text, 9 - 0 + 2 = 11 is refused, but with one byte selected the result is 10 and fits.
  if (edit.limit() > 0 && static_cast<int>(text.size()) - (to - from) + 2 > edit.limit()) return false;
  text.replace(from, to - from, "\r\n");
  edit.UserSetText(std::move(text));
  edit.SetSel(from + 2, from + 2);
  return true;
}
}  // namespace

// Enter is offered in a fixed order: an edit that keeps it, the focused button, the first default
// button in creation order, then IDOK. The first that applies ends the search.
void Dialog::DeliverMessage(const Message& message) {
  if (PreTranslateMessage(message)) return;
  if (message.kind != Message::KeyDown) return;
  if (message.key == VK_ESCAPE) {
    OnCancel();
  } else if (message.key == VK_RETURN) {
    Control* focused = Find(focus_);
    if (focused && focused->kind() == Kind::Edit && focused->HasStyle(kMultiLine) && focused->HasStyle(kWantReturn)) {
      // TextChanged goes out only if the text changed, but Enter is consumed either way, so a full
      // or read-only edit does not trigger the default button.
      if (TypeLineEnd(*focused)) Dispatch(Event{focused->id(), Notify::TextChanged});
      return;
    }
    if (focused && focused->kind() == Kind::Button && focused->enabled()) {
      Dispatch(Event{focused->id(), Notify::Clicked});
      return;
    }
    for (int id : order_) {
      Control& c = Item(id);
      if (c.kind() == Kind::Button && c.HasStyle(kDefaultButton)) {
        // A disabled or hidden default button still swallows Enter; neither a later button nor
        // IDOK is tried. Returning right after the dispatch also means the loop never continues
        // over an order_ that a handler has extended.
        if (c.enabled() && c.visible()) Dispatch(Event{id, Notify::Clicked});
        return;
      }
    }
    // A dialog without an IDOK control still gets the click, which reaches OnOK when nothing is
    // bound; a disabled IDOK blocks it.
    if (Control* ok = Find(IDOK); ok == nullptr || ok->enabled()) Dispatch(Event{IDOK, Notify::Clicked});
  }
}

bool Dialog::InitDialog() { return OnInitDialog(); }

}  // namespace ui
