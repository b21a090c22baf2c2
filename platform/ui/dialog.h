// The dialog model: a window that owns controls by numeric id, binds
// notifications to handlers in a table, runs modally through the current
// backend, and has timers and numbered window messages.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/types.h"

namespace ui {

// Notifications a control (or a menu, toolbar or the window) sends its dialog.
enum class Notify {
  Clicked,         // button, check, radio, hyperlink, list-view row (NM_CLICK)
  DoubleClicked,   // list view row, list box item
  RightClicked,    // list view row
  TextChanged,     // edit, drop-down combo text
  SelChanged,      // combo, list box, list view selection
  FocusGained,     // edit, combo
  FocusLost,
  ColumnClicked,   // list view header
  TabChanged,      // tab control
  DatePicked,      // month calendar, date-time picker
  UpDownMoved,     // up-down (delta in Event::delta)
  ItemChecked,     // check-list box (item in Event::item)
  Command,         // menu item, toolbar button (id is the command id)
  SysCommand,      // system-menu item
};

const char* NotifyName(Notify notify);

struct Event {
  int id = 0;
  Notify code = Notify::Clicked;
  int item = -1;     // row or item index
  int subItem = -1;  // column
  int delta = 0;     // up-down step
};

// A key or mouse message offered to PreTranslateMessage before the dialog
// handles it.
struct Message {
  enum Kind { KeyDown, Char, MouseMove, MouseDown, MouseUp } kind = KeyDown;
  int key = 0;        // virtual key for KeyDown, character for Char
  int controlId = 0;  // control with the focus or under the mouse; 0 = window
  Point point;
};

struct MenuItem {
  int id = 0;                       // 0 with no children: separator
  std::string text;
  bool enabled = true;
  bool checked = false;
  std::vector<MenuItem> children{};   // a popup
  bool IsSeparator() const { return id == 0 && children.empty(); }
};

class Dialog;

// A window message handler: wParam and lParam in, a result out.
using MessageHandler = std::function<intptr_t(uintptr_t wParam, intptr_t lParam)>;

// What a backend keeps per running dialog; the dialog only holds it.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void WindowChanged(Dialog& dialog, Aspect aspect) = 0;
  virtual void ControlAdded(Dialog& dialog, Control& control) = 0;
  virtual void TimerChanged(Dialog& dialog, int timerId, int milliseconds) = 0;  // 0 = killed
  virtual void FocusChanged(Dialog& dialog, int controlId) = 0;
  virtual void ModalEnded(Dialog& dialog, int code) = 0;
};

class Dialog {
 public:
  // className is the program's own class name ("CMainDialog"); rect in pixels.
  Dialog(std::string className, std::string caption, Rect rect);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  const std::string& className() const { return className_; }

  // ---- running
  // Runs the dialog modally until EndDialog; returns its code, or
  // kModalFailed when the backend could not run it.
  int DoModal();
  void EndDialog(int code);
  bool running() const { return running_; }
  bool ended() const { return ended_; }
  int endCode() const { return endCode_; }
  // A dialog that never shows a window (the converters' and remote plug-ins'
  // hosts): it runs the same loop with timers, and nothing is drawn.
  void SetNeverShown(bool on) { neverShown_ = on; }
  bool neverShown() const { return neverShown_; }
  Dialog* owner() const { return owner_; }

  // ---- window
  const std::string& caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Rect& rect() const { return rect_; }
  void MoveWindow(Rect rect);
  // Centres over the owner when it is shown, else on the screen's work area.
  void CenterWindow();
  bool windowVisible() const { return windowVisible_; }
  void ShowWindow(bool show);
  const std::optional<Font>& font() const { return font_; }
  void SetFont(Font font);   // the template font of every control without its own
  const std::string& icon() const { return icon_; }
  void SetIcon(std::string fileName);
  Colour backColour() const { return backColour_; }
  void SetBackColour(Colour colour);

  // ---- controls
  Control& Add(Kind kind, int id, Rect rect, std::string text = {}, uint32_t style = 0);
  // The control with this id; a missing id is a programming error and aborts
  // with its name. Use Find where a control may be absent.
  Control& Item(int id);
  const Control& Item(int id) const;
  Control* Find(int id);
  bool Has(int id) const { return controls_.count(id) != 0; }
  const std::vector<int>& order() const { return order_; }   // creation order

  // Convenience forms of the common control calls.
  void SetItemText(int id, std::string text) { Item(id).SetText(std::move(text)); }
  std::string GetItemText(int id) const { return Item(id).text(); }
  void ShowItem(int id, bool show) { Item(id).Show(show); }
  void EnableItem(int id, bool enable) { Item(id).Enable(enable); }
  int IsChecked(int id) const { return Item(id).check(); }
  void CheckItem(int id, int state) { Item(id).SetCheck(state); }
  // Ticks one radio of first..last and clears the others.
  void CheckRadioButton(int first, int last, int id);

  // Keyboard focus.
  int focus() const { return focus_; }
  void SetFocus(int id);

  // ---- menus
  void SetMenu(std::vector<MenuItem> bar);
  const std::vector<MenuItem>& menu() const { return menu_; }
  MenuItem* FindMenuItem(int id);
  void EnableMenuItem(int id, bool enable);
  void SetMenuItemText(int id, std::string text);
  void AddSystemMenuItem(int id, std::string text);
  const std::vector<MenuItem>& systemMenu() const { return systemMenu_; }
  // Shows a popup menu at the cursor and runs the chosen command through the
  // handler table; answers the command id, 0 when dismissed.
  int TrackPopupMenu(const MenuItem& popup);

  // ---- timers (fire only while a modal loop runs)
  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);
  const std::map<int, int>& timers() const { return timers_; }

  // ---- messages
  // Runs the handler bound to msg on this (the UI) thread; 0 when unbound.
  intptr_t SendMessage(unsigned msg, uintptr_t wParam = 0, intptr_t lParam = 0);
  // Queues the message for the running loop.
  void PostMessage(unsigned msg, uintptr_t wParam = 0, intptr_t lParam = 0);

  // ---- handler table
  void Bind(int id, Notify code, std::function<void(const Event&)> handler);
  template <class D>
  void On(int id, Notify code, void (D::*fn)()) {
    D* self = static_cast<D*>(this);
    Bind(id, code, [self, fn](const Event&) { (self->*fn)(); });
  }
  template <class D>
  void On(int id, Notify code, void (D::*fn)(const Event&)) {
    D* self = static_cast<D*>(this);
    Bind(id, code, [self, fn](const Event& e) { (self->*fn)(e); });
  }
  template <class D>
  void OnCommand(int id, void (D::*fn)()) { On(id, Notify::Command, fn); }
  void BindMessage(unsigned msg, MessageHandler handler);
  template <class D>
  void OnMessage(unsigned msg, intptr_t (D::*fn)(uintptr_t, intptr_t)) {
    D* self = static_cast<D*>(this);
    BindMessage(msg, [self, fn](uintptr_t w, intptr_t l) { return (self->*fn)(w, l); });
  }

  // ---- entry points for backends and scripts
  // Runs the bound handler; unbound clicks of IDOK and IDCANCEL go to OnOK and
  // OnCancel. Up-down steps move the position and write it into the buddy.
  void Dispatch(const Event& event);
  // Offers a key or mouse message to PreTranslateMessage, then does the
  // default: Enter clicks the default button (or OnOK), or types a line end
  // in a multi-line edit that keeps it; Esc runs OnCancel.
  void DeliverMessage(const Message& message);
  // The close box.
  void Close() { OnClose(); }
  // Called by the backend once the window exists: runs OnInitDialog.
  bool InitDialog();
  void FireTimer(int id) { OnTimer(id); }

  // ---- overridables
  virtual bool OnInitDialog() { return true; }
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  virtual void OnClose() { OnCancel(); }
  virtual void OnTimer(int id) {}
  // True when the message was taken and needs no default handling.
  virtual bool PreTranslateMessage(const Message& message) { return false; }

  // ---- backend bookkeeping
  void AttachPeer(WindowPeer* peer) { peer_ = peer; }
  WindowPeer* peer() const { return peer_; }
  void SetRunning(bool running, Dialog* owner);

 private:
  struct Binding {
    int id;
    Notify code;
    std::function<void(const Event&)> handler;
  };

  void WindowChanged(Aspect aspect);
  void StepUpDown(Control& upDown, int delta);

  std::string className_;
  std::string caption_;
  Rect rect_;
  bool windowVisible_ = true;
  std::optional<Font> font_;
  std::string icon_;
  Colour backColour_ = kDefaultColour;
  std::map<int, std::unique_ptr<Control>> controls_;
  std::vector<int> order_;
  std::vector<Binding> bindings_;
  std::map<unsigned, MessageHandler> messages_;
  std::vector<MenuItem> menu_;
  std::vector<MenuItem> systemMenu_;
  std::map<int, int> timers_;   // id -> period in ms
  int focus_ = 0;
  bool neverShown_ = false;
  bool running_ = false;
  bool ended_ = false;
  int endCode_ = 0;
  Dialog* owner_ = nullptr;
  WindowPeer* peer_ = nullptr;
  // Lives as long as the dialog: posted messages check it before delivery.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
