#include "platform/ui/wx/backend.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/gdicmn.h>
#include <wx/thread.h>
#include <wx/dcscreen.h>

#include <exception>
#include <future>

#include "platform/ui/ui.h"
#include "platform/ui/wx/font.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {

namespace {
bool OnToolkitThread() { return wxThread::IsMain(); }
}  // namespace

WxBackend* Installed() { return dynamic_cast<WxBackend*>(&CurrentBackend()); }

DialogWindow* WxBackend::WindowOf(const Dialog& dialog) const {
  auto it = windows_.find(&dialog);
  return it == windows_.end() ? nullptr : it->second;
}

wxWindow* WxBackend::ShownParent() const {
  const auto& stack = ModalStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (DialogWindow* w = WindowOf(**it); w && w->frame() && w->frame()->IsShown()) return w->frame();
  return nullptr;
}

int WxBackend::RunModal(Dialog& dialog) {
  if (!OnToolkitThread()) {
    // The toolkit lives on its own thread only: a visible dialog of a worker
    // is shown by the UI thread while this thread waits, as a window of that
    // worker would be modal. (A hidden one never comes here: Dialog::DoModal
    // runs it in the worker's own loop.)
    int code = kModalFailed;
    RunOnUiThread([&] { code = RunModal(dialog); });
    return code;
  }
  Dialog* owner = ModalStack().empty() ? nullptr : ModalStack().back();
  auto window = std::make_unique<DialogWindow>(dialog, ShownParent(), appDir_);
  windows_[&dialog] = window.get();
  PushModal(&dialog);
  dialog.SetRunning(true, owner);
  window->Start();
  if (!dialog.ended()) dialog.InitDialog();
  window->Run();
  window->Stop();
  dialog.SetRunning(false, nullptr);
  PopModal(&dialog);
  windows_.erase(&dialog);
  window.reset();
  // An outer dialog ended while this one ran: its loop can stop now that it
  // is the innermost again.
  if (!ModalStack().empty())
    if (DialogWindow* outer = WindowOf(*ModalStack().back())) outer->ExitLoopIfEnded();
  return dialog.endCode();
}

int WxBackend::ShowMessageBox(Dialog* owner, const std::string& text, const std::string& title,
                              unsigned style) {
  if (!OnToolkitThread()) {
    int answer = IDCANCEL;
    RunOnUiThread([&] { answer = ShowMessageBox(nullptr, text, title, style); });
    return answer;
  }
  wxWindow* parent = nullptr;
  if (owner)
    if (DialogWindow* w = WindowOf(*owner); w && w->frame() && w->frame()->IsShown()) parent = w->frame();
  if (parent == nullptr) parent = ShownParent();
  return ShowWxMessageBox(parent, text, title, style);
}

void WxBackend::RunOnUiThread(std::function<void()> fn) {
  if (OnToolkitThread()) {
    fn();
    return;
  }
  // The UI thread runs it from its loop (whichever loop is running there);
  // this thread waits for it, as for a synchronous window message.
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  wxTheApp->CallAfter([&fn, &done] {
    try {
      fn();
      done.set_value();
    } catch (...) {
      done.set_exception(std::current_exception());
    }
  });
  finished.get();
}

void WxBackend::Post(std::function<void()> fn) {
  if (!OnToolkitThread() && ui::PostToThisThreadLoop(fn)) return;
  wxTheApp->CallAfter(std::move(fn));
}

int WxBackend::TrackPopupMenu(Dialog& dialog, const MenuItem& popup) {
  if (!OnToolkitThread()) {
    int chosen = 0;
    RunOnUiThread([&] { chosen = TrackPopupMenu(dialog, popup); });
    return chosen;
  }
  DialogWindow* w = WindowOf(dialog);
  if (w == nullptr || w->hidden()) return 0;
  return w->PopupMenu(popup);
}

Rect WxBackend::WorkArea() const {
  Rect area;
  auto read = [&area] {
    wxRect r = wxGetClientDisplayRect();
    area = Rect{r.x, r.y, r.width, r.height};
  };
  if (OnToolkitThread()) read();
  else const_cast<WxBackend*>(this)->RunOnUiThread(read);
  return area;
}

Rect WxBackend::WindowBounds(const Dialog& dialog) const {
  Rect bounds = dialog.rect();
  auto read = [&] {
    DialogWindow* w = WindowOf(dialog);
    if (w == nullptr || w->frame() == nullptr) return;
    wxRect r = w->frame()->GetScreenRect();
    if (w->frame()->IsShown()) bounds.left = r.x, bounds.top = r.y;
    bounds.width = r.width;
    bounds.height = r.height;
  };
  if (OnToolkitThread()) read();
  else const_cast<WxBackend*>(this)->RunOnUiThread(read);
  return bounds;
}

Point WxBackend::CursorPosition(const Dialog& dialog) const {
  Point at{-1000, -1000};
  auto read = [&] {
    DialogWindow* w = WindowOf(dialog);
    if (w == nullptr || w->panel() == nullptr) return;
    wxPoint p = w->panel()->ScreenToClient(wxGetMousePosition());
    at = Point{p.x, p.y};
  };
  if (OnToolkitThread()) read();
  else const_cast<WxBackend*>(this)->RunOnUiThread(read);
  return at;
}

Size WxBackend::MeasureText(const Font& font, const std::string& text) const {
  Size size;
  auto read = [&] {
    wxScreenDC dc;
    dc.SetFont(ToWxFont(font));
    wxSize s = dc.GetTextExtent(ToWx(text));
    size = Size{s.x, s.y};
  };
  if (OnToolkitThread()) read();
  else const_cast<WxBackend*>(this)->RunOnUiThread(read);
  return size;
}

void WxBackend::Flush() {
  // A worker's hidden dialogs made no toolkit objects: nothing to finish.
  if (!OnToolkitThread() || wxTheApp == nullptr) return;
  wxEventLoopGuarantor ensureLoop;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  wxTheApp->ProcessPendingEvents();
  for (int i = 0; i < 1000 && loop && loop->Pending(); ++i) loop->Dispatch();
  wxTheApp->ProcessIdle();
  wxTheApp->ProcessPendingEvents();
}

}  // namespace ui::wxb
