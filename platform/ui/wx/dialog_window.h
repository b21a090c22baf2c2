// One running dialog on the desktop: the toolkit window with one widget per
// control, kept in step with the model both ways, its timers and its loop.
// A dialog that is never shown gets no window, only its timers and loop.
#pragma once

#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <map>
#include <memory>
#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/wx/markup_tip.h"
#include "platform/ui/wx/menus.h"
#include "platform/ui/wx/timer.h"

namespace ui::wxb {

class DialogWindow : public WindowPeer, public ControlObserver {
 public:
  DialogWindow(Dialog& dialog, wxWindow* parent, std::string appDir);
  ~DialogWindow() override;

  // Attaches to the model and builds the window and its widgets (hidden).
  void Start();
  // Shows the window as the model says and runs the loop until EndDialog.
  void Run();
  // Stops the timers, detaches from the model and deletes every widget now,
  // so no toolkit callback can reach the dialog object afterwards.
  void Stop();
  // Ends the loop if the dialog has ended and this loop is the innermost one.
  void ExitLoopIfEnded();

  Dialog& dialog() { return dialog_; }
  const std::string& appDir() const { return appDir_; }
  bool hidden() const { return frame_ == nullptr; }
  wxFrame* frame() const { return frame_; }
  wxPanel* panel() const { return panel_; }
  wxWindow* WidgetOf(int controlId) const;
  // The control a toolkit window belongs to (itself or a parent), 0 if none.
  int ControlIdOf(wxWindow* window) const;

  // True while the model is being copied to the widgets: the widgets' own
  // events then are echoes, not user input.
  bool updating() const { return updating_ > 0; }
  struct Updating {
    explicit Updating(DialogWindow& w) : w(w) { ++w.updating_; }
    ~Updating() { --w.updating_; }
    DialogWindow& w;
  };
  // User input reaches the dialog only while it runs.
  bool accepting() const { return running_ && !dialog_.ended() && !updating(); }
  // Runs the dialog's handlers for a user action.
  void UserEvent(const Event& event);
  // The user gave the focus to a control.
  void UserFocus(int controlId);
  // Tells the user that what they typed cannot be kept.
  void RefuseInput(const std::string& message);
  // Offers a mouse message to PreTranslateMessage; true when it was taken.
  bool OfferMouse(wxMouseEvent& event, int controlId);
  // Applies the tooltip controls' tips to the widgets they name.
  void ApplyTips();
  // The font of a control: its own, else the dialog's, else the toolkit's.
  wxFont FontFor(const Control& control) const;

  // ---- WindowPeer
  void WindowChanged(Dialog& dialog, Aspect aspect) override;
  void ControlAdded(Dialog& dialog, Control& control) override;
  void TimerChanged(Dialog& dialog, int timerId, int milliseconds) override;
  void FocusChanged(Dialog& dialog, int controlId) override;
  void ModalEnded(Dialog& dialog, int code) override;
  // ---- ControlObserver
  void ControlChanged(Control& control, Aspect aspect) override;

  // The frames of the sunken labels (status panes), drawn on the panel
  // around them: the toolkit's labels draw no border of their own.
  void OnPanelPaint(wxPaintEvent& event);

  // Popup menu at the mouse; the chosen command id or 0.
  int PopupMenu(const MenuItem& popup);

  // The marked-up tip shown now (nullptr: none) and the control it is for.
  MarkupTip* shownTip() const { return shownTip_; }
  int shownTipTarget() const { return shownTipTarget_; }
  // Shows the tip of the control under a point of the panel, or hides the
  // one shown when no active tip belongs there.
  void TrackTip(const wxPoint& inPanel);
  void HideTip();

 private:
  struct Widget {
    wxWindow* window = nullptr;   // nullptr for a tooltip
    uint32_t style = 0;           // the style bits it was made with
  };

  void CreateWindow();
  void RunHiddenLoop();
  void CreateWidget(Control& control);
  void RecreateWidget(int controlId);
  void RegainFocus(Control& control, wxWindow* widget);
  void ApplyWindowRect();
  void ApplyMenu();
  void OnCharHook(wxKeyEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnMenu(wxCommandEvent& event);
  void OnTipMotion(wxMouseEvent& event);
  void OnTipLeave(wxMouseEvent& event);
  struct ActiveTip {
    std::string markup;
    Colour light = kDefaultColour, dark = kDefaultColour;
  };

  Dialog& dialog_;
  wxWindow* parent_;
  std::string appDir_;
  wxFrame* frame_ = nullptr;
  wxPanel* panel_ = nullptr;
  std::map<int, Widget> widgets_;
  std::map<int, std::unique_ptr<CallbackTimer>> timers_;
  MenuIds menuIds_{20000};
  std::unique_ptr<wxGUIEventLoop> loop_;
  bool running_ = false;
  int updating_ = 0;
  int focusing_ = 0;
  std::map<int, ActiveTip> activeTips_;   // by the control they belong to (0: the panel)
  MarkupTip* shownTip_ = nullptr;
  int shownTipTarget_ = -1;
};

}  // namespace ui::wxb
