#include "platform/ui/wx/dialog_window.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include "platform/ui/backend.h"
#include "platform/ui/ui.h"
#include "platform/ui/wx/accessible_name.h"
#include "platform/ui/wx/font.h"
#include "platform/ui/wx/image.h"
#include "platform/ui/wx/legacy_title.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {

DialogWindow::DialogWindow(Dialog& dialog, wxWindow* parent, std::string appDir)
    : dialog_(dialog), parent_(parent), appDir_(std::move(appDir)) {}

DialogWindow::~DialogWindow() { Stop(); }

void DialogWindow::Start() {
  dialog_.AttachPeer(this);
  if (!dialog_.neverShown()) CreateWindow();
  for (auto& [id, ms] : dialog_.timers()) TimerChanged(dialog_, id, ms);
}

void DialogWindow::CreateWindow() {
  // A frame rather than a dialog: only a frame can carry the menu bar that
  // some of the program's dialogs have. The loop below makes it modal.
  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN;
  if (parent_) style |= wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;
  frame_ = new wxFrame(parent_, wxID_ANY, ToWx(dialog_.caption()), wxDefaultPosition,
                       wxDefaultSize, style);
  panel_ = new wxPanel(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
  if (dialog_.backColour() != kDefaultColour) panel_->SetBackgroundColour(ToWxColour(dialog_.backColour()));
  if (dialog_.font()) panel_->SetFont(ToWxFont(*dialog_.font()));
  frame_->Bind(wxEVT_CHAR_HOOK, &DialogWindow::OnCharHook, this);
  frame_->Bind(wxEVT_CLOSE_WINDOW, &DialogWindow::OnClose, this);
  frame_->Bind(wxEVT_MENU, &DialogWindow::OnMenu, this);
  frame_->Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    if (e.IsShown()) SetLegacyTitle(*frame_);
    e.Skip();
  });
  panel_->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { if (!OfferMouse(e, 0)) e.Skip(); });
  panel_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { if (!OfferMouse(e, 0)) e.Skip(); });
  panel_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { if (!OfferMouse(e, 0)) e.Skip(); });
  // Labels have no window of their own: the panel's motion finds their tips.
  panel_->Bind(wxEVT_MOTION, &DialogWindow::OnTipMotion, this);
  panel_->Bind(wxEVT_LEAVE_WINDOW, &DialogWindow::OnTipLeave, this);
  panel_->Bind(wxEVT_PAINT, &DialogWindow::OnPanelPaint, this);
  WindowChanged(dialog_, Aspect::Image);
  ApplyMenu();
  for (int id : dialog_.order()) CreateWidget(dialog_.Item(id));
  ApplyTips();
}

void DialogWindow::Run() {
  running_ = true;
  if (!dialog_.ended()) {
    std::unique_ptr<wxWindowDisabler> disabler;
    if (frame_) {
      // Modal: every other window takes no input while this one runs.
      disabler = std::make_unique<wxWindowDisabler>(frame_);
      if (dialog_.windowVisible()) {
        frame_->Show();
        frame_->Raise();
      }
      if (wxWindow* focused = WidgetOf(dialog_.focus())) {
        Updating quiet(*this);
        focused->SetFocus();
      }
    } else {
      // Never shown: the caller's windows take no input while the work runs.
      disabler = std::make_unique<wxWindowDisabler>(true);
      RunHiddenLoop();
      running_ = false;
      return;
    }
    loop_ = std::make_unique<wxGUIEventLoop>();
    if (!dialog_.ended()) loop_->Run();
    loop_.reset();
  }
  running_ = false;
}

// A nested loop that dispatches the toolkit's events (posted calls, timers,
// the caller's windows' repaints) one at a time until the dialog ends. Not
// the toolkit's own nested main loop: leaving that one waits for a round
// trip to the display server, although a dialog without a window drew
// nothing. The loop is the active one while it runs, as a running loop is.
void DialogWindow::RunHiddenLoop() {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  while (!dialog_.ended()) loop.Dispatch();
}

void DialogWindow::ExitLoopIfEnded() {
  if (dialog_.ended() && loop_ && loop_->IsRunning() && wxEventLoopBase::GetActive() == loop_.get())
    loop_->ScheduleExit(0);
}

void DialogWindow::Stop() {
  running_ = false;
  for (auto& [id, timer] : timers_) timer->Stop();
  timers_.clear();
  for (int id : dialog_.order())
    if (Control* c = dialog_.Find(id)) c->SetObserver(nullptr);
  if (dialog_.peer() == this) dialog_.AttachPeer(nullptr);
  HideTip();
  activeTips_.clear();
  if (frame_) {
    wxFrame* frame = frame_;
    frame_ = nullptr;
    panel_ = nullptr;
    widgets_.clear();
    frame->Unbind(wxEVT_CHAR_HOOK, &DialogWindow::OnCharHook, this);
    frame->Unbind(wxEVT_CLOSE_WINDOW, &DialogWindow::OnClose, this);
    frame->Unbind(wxEVT_MENU, &DialogWindow::OnMenu, this);
    frame->Hide();
    // Deleted now, not at the next idle time: the dialog object (often on a
    // plug-in's stack) goes as soon as DoModal returns.
    delete frame;
  }
  widgets_.clear();
}

// ---- widgets

void DialogWindow::CreateWidget(Control& control) {
  control.SetObserver(this);
  if (!panel_) return;
  Updating quiet(*this);
  Widget widget;
  widget.window = MakeWidget(*this, control, panel_);
  widget.style = control.style();
  widgets_[control.id()] = widget;
  ApplyAccessibleName(*this, control, widget.window);
}

void DialogWindow::RecreateWidget(int controlId) {
  auto it = widgets_.find(controlId);
  Control* control = dialog_.Find(controlId);
  if (it == widgets_.end() || control == nullptr || !panel_) return;
  wxWindow* old = it->second.window;
  widgets_.erase(it);
  if (old) old->Destroy();   // may be inside one of its own handlers
  CreateWidget(*control);
  ApplyTips();
}

wxWindow* DialogWindow::WidgetOf(int controlId) const {
  auto it = widgets_.find(controlId);
  return it == widgets_.end() ? nullptr : it->second.window;
}

int DialogWindow::ControlIdOf(wxWindow* window) const {
  for (; window && window != panel_; window = window->GetParent())
    for (auto& [id, widget] : widgets_)
      if (widget.window == window) return id;
  return 0;
}

wxFont DialogWindow::FontFor(const Control& control) const {
  if (control.font()) return ToWxFont(*control.font());
  if (dialog_.font()) return ToWxFont(*dialog_.font());
  return wxNullFont;
}

void DialogWindow::ApplyTips() {
  if (!panel_) return;
  activeTips_.clear();
  for (int id : dialog_.order()) {
    Control& c = dialog_.Item(id);
    if (c.kind() != Kind::Tooltip) continue;
    for (const Tip& tip : c.tips()) {
      wxWindow* target = tip.toolId == 0 ? panel_ : WidgetOf(tip.toolId);
      if (!target) continue;
      target->UnsetToolTip();
      if (target != panel_) {
        target->Unbind(wxEVT_MOTION, &DialogWindow::OnTipMotion, this);
        target->Unbind(wxEVT_LEAVE_WINDOW, &DialogWindow::OnTipLeave, this);
      }
      if (!c.tipsActive()) continue;
      activeTips_[tip.toolId] = ActiveTip{tip.text, c.textColour(), c.backColour()};
      if (target != panel_) {
        target->Bind(wxEVT_MOTION, &DialogWindow::OnTipMotion, this);
        target->Bind(wxEVT_LEAVE_WINDOW, &DialogWindow::OnTipLeave, this);
      }
    }
  }
  if (shownTip_ && activeTips_.count(shownTipTarget_) == 0) HideTip();
}

void DialogWindow::OnTipMotion(wxMouseEvent& event) {
  event.Skip();
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  wxPoint at = event.GetPosition();
  if (source && panel_ && source != panel_) at = panel_->ScreenToClient(source->ClientToScreen(at));
  TrackTip(at);
}

void DialogWindow::OnTipLeave(wxMouseEvent& event) {
  event.Skip();
  if (!panel_) return;
  // Leaving a control for the panel (or the reverse) is not leaving the tips.
  wxPoint at = panel_->ScreenToClient(wxGetMousePosition());
  if (!wxRect(panel_->GetClientSize()).Contains(at)) HideTip();
  else TrackTip(at);
}

void DialogWindow::TrackTip(const wxPoint& inPanel) {
  if (!panel_) return;
  int found = -1;
  for (const auto& [id, tip] : activeTips_) {
    if (id == 0) continue;
    wxWindow* widget = WidgetOf(id);
    Control* c = dialog_.Find(id);
    if (widget && c && c->visible() && widget->GetRect().Contains(inPanel)) found = id;
  }
  if (found < 0 && activeTips_.count(0)) found = 0;
  if (found == shownTipTarget_ && shownTip_) return;
  HideTip();
  if (found < 0) return;
  const ActiveTip& tip = activeTips_[found];
  Control* c = found == 0 ? nullptr : dialog_.Find(found);
  shownTip_ = new MarkupTip(frame_, tip.markup, tip.light, tip.dark, c ? FontFor(*c) : dialog_.font() ? ToWxFont(*dialog_.font()) : wxNullFont);
  shownTipTarget_ = found;
  shownTip_->ShowAt(panel_->ClientToScreen(inPanel) + wxPoint(12, 20));
}

void DialogWindow::HideTip() {
  if (shownTip_) {
    shownTip_->Hide();
    shownTip_->Destroy();
  }
  shownTip_ = nullptr;
  shownTipTarget_ = -1;
}

// ---- user input to the model

void DialogWindow::UserEvent(const Event& event) {
  if (!running_ || dialog_.ended()) return;
  dialog_.Dispatch(event);
}

void DialogWindow::UserFocus(int controlId) {
  if (!running_ || dialog_.ended() || focusing_ > 0) return;
  ++focusing_;
  dialog_.SetFocus(controlId);
  --focusing_;
}

void DialogWindow::RefuseInput(const std::string& message) {
  wxBell();
  // After the toolkit has finished with the keystroke that brought the text.
  if (frame_)
    frame_->CallAfter([this, message] {
      ui::MessageBox(&dialog_, message, dialog_.caption(), MB_OK | MB_ICONWARNING);
    });
}

bool DialogWindow::OfferMouse(wxMouseEvent& event, int controlId) {
  if (!running_ || dialog_.ended() || !panel_) return false;
  Message message;
  if (event.GetEventType() == wxEVT_MOTION) message.kind = Message::MouseMove;
  else if (event.GetEventType() == wxEVT_LEFT_DOWN) message.kind = Message::MouseDown;
  else message.kind = Message::MouseUp;
  message.controlId = controlId;
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  wxPoint at = event.GetPosition();
  if (source && source != panel_) at = panel_->ScreenToClient(source->ClientToScreen(at));
  message.point = Point{at.x, at.y};
  return dialog_.PreTranslateMessage(message);
}

// ---- model to window

void DialogWindow::ApplyWindowRect() {
  if (!frame_) return;
  // The rect's size is what the controls get: the client area below the
  // menu bar. The window manager (when there is one) adds its frame around
  // it; sizing the whole window would let that frame take the space from
  // the inside and cut off the lowest controls.
  const Rect& r = dialog_.rect();
  wxSize around = frame_->GetSize() - frame_->GetClientSize();
  frame_->SetSize(r.left, r.top, r.width + around.x, r.height + around.y);
}

void DialogWindow::ApplyMenu() {
  if (!frame_) return;
  // The system menu belongs to the window manager on this desktop; its
  // items (Dialog::systemMenu) have no place to appear.
  menuIds_.Clear();
  wxMenuBar* old = frame_->GetMenuBar();
  if (dialog_.menu().empty()) {
    if (old) {
      frame_->SetMenuBar(nullptr);
      delete old;
    }
    ApplyWindowRect();
    return;
  }
  frame_->SetMenuBar(BuildMenuBar(dialog_.menu(), menuIds_));
  delete old;
  ApplyWindowRect();   // the menu bar takes its height outside the client area
}

void DialogWindow::WindowChanged(Dialog& dialog, Aspect aspect) {
  if (!frame_) return;
  Updating quiet(*this);
  switch (aspect) {
    case Aspect::Text:
      frame_->SetTitle(ToWx(dialog_.caption()));
      SetLegacyTitle(*frame_);
      break;
    case Aspect::Rect:
      ApplyWindowRect();
      break;
    case Aspect::Visible:
      if (running_) frame_->Show(dialog_.windowVisible());
      break;
    case Aspect::Font:
      for (auto& [id, widget] : widgets_)
        if (widget.window) UpdateWidget(*this, dialog_.Item(id), widget.window, Aspect::Font);
      break;
    case Aspect::Colours:
      panel_->SetBackgroundColour(dialog_.backColour() == kDefaultColour ? wxNullColour
                                                                          : ToWxColour(dialog_.backColour()));
      panel_->Refresh();
      break;
    case Aspect::Image: {
      wxBitmap icon = LoadPicture(appDir_, dialog_.icon());
      if (icon.IsOk()) {
        wxIcon wxicon;
        wxicon.CopyFromBitmap(icon);
        frame_->SetIcon(wxicon);
      }
      break;
    }
    case Aspect::Items:
      ApplyMenu();
      break;
    default:
      break;
  }
}

void DialogWindow::ControlAdded(Dialog& dialog, Control& control) {
  CreateWidget(control);
  if (control.kind() == Kind::Tooltip) ApplyTips();
}

void DialogWindow::ControlChanged(Control& control, Aspect aspect) {
  auto it = widgets_.find(control.id());
  if (it == widgets_.end()) return;
  if (control.kind() == Kind::Tooltip) {
    ApplyTips();
    return;
  }
  wxWindow* widget = it->second.window;
  if (!widget) return;
  if (aspect == Aspect::All && NeedsNewWidget(control.kind(), it->second.style, control.style())) {
    // Not now: the change may come from a handler of this very widget.
    int id = control.id();
    frame_->CallAfter([this, id] { RecreateWidget(id); });
    return;
  }
  Updating quiet(*this);
  UpdateWidget(*this, control, widget, aspect);
  if (control.kind() == Kind::Static && control.HasStyle(kSunken) &&
      (aspect == Aspect::Rect || aspect == Aspect::Visible || aspect == Aspect::All))
    panel_->Refresh();
  if (aspect == Aspect::Text || aspect == Aspect::All) LabelChanged(*this, control);
  if (aspect == Aspect::Enabled || aspect == Aspect::Visible) RegainFocus(control, widget);
}

void DialogWindow::RegainFocus(Control& control, wxWindow* widget) {
  // The program's dialogs keep the focus on a control while it is disabled
  // or hidden, and the keys reach it again once it takes input; the toolkit
  // drops the focus instead. Given back only while no other control or
  // window has it.
  if (!running_ || !frame_ || control.id() != dialog_.focus() || !control.enabled() || !control.visible()) return;
  wxWindow* focused = wxWindow::FindFocus();
  if (focused && (wxGetTopLevelParent(focused) != frame_ || ControlIdOf(focused) != 0)) return;
  ++focusing_;
  widget->SetFocus();
  --focusing_;
}

void DialogWindow::TimerChanged(Dialog& dialog, int timerId, int milliseconds) {
  if (milliseconds == 0) {
    timers_.erase(timerId);
    return;
  }
  auto& timer = timers_[timerId];
  if (!timer)
    timer = std::make_unique<CallbackTimer>([this, timerId] {
      // Timers fire only while the dialog's loop runs.
      if (running_ && !dialog_.ended()) dialog_.FireTimer(timerId);
    });
  timer->Start(milliseconds);
}

void DialogWindow::FocusChanged(Dialog& dialog, int controlId) {
  if (focusing_ > 0) return;   // the user moved it; the widget has it already
  if (wxWindow* widget = WidgetOf(controlId)) {
    ++focusing_;
    widget->SetFocus();
    --focusing_;
  }
}

void DialogWindow::ModalEnded(Dialog& dialog, int code) {
  for (auto& [id, timer] : timers_) timer->Stop();
  if (frame_) frame_->Hide();
  ExitLoopIfEnded();
}

// ---- window events

void DialogWindow::OnClose(wxCloseEvent& event) {
  if (event.CanVeto()) event.Veto();
  if (running_ && !dialog_.ended()) dialog_.Close();
}

void DialogWindow::OnMenu(wxCommandEvent& event) {
  int command = menuIds_.Command(event.GetId());
  if (command == 0) {
    event.Skip();
    return;
  }
  UserEvent(Event{command, Notify::Command});
}

void DialogWindow::OnPanelPaint(wxPaintEvent&) {
  wxPaintDC dc(panel_);
  wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
  for (auto& [id, widget] : widgets_) {
    Control* c = dialog_.Find(id);
    if (c == nullptr || c->kind() != Kind::Static || !c->HasStyle(kSunken)) continue;
    if (widget.window == nullptr || !widget.window->IsShown()) continue;
    wxRect r = widget.window->GetRect();
    dc.SetPen(shadow);
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom() + 1);
    dc.SetPen(light);
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetRight() + 1, r.GetBottom());
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom() + 1);
  }
}

int DialogWindow::PopupMenu(const MenuItem& popup) {
  wxWindow* on = panel_;
  if (!on) return 0;
  MenuIds ids(40000);
  std::unique_ptr<wxMenu> menu(BuildMenu(popup.children, ids));
  int chosen = on->GetPopupMenuSelectionFromUser(*menu, wxDefaultPosition);
  return chosen == wxID_NONE ? 0 : ids.Command(chosen);
}

}  // namespace ui::wxb
