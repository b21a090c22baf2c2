// Keys of a running dialog: every key press is offered to the dialog's
// PreTranslateMessage first; Enter and Esc then get the dialog's defaults.
#include <wx/toplevel.h>
#include <wx/window.h>

#include "platform/ui/wx/dialog_window.h"

namespace ui::wxb {
namespace {

// The program's virtual key for a toolkit key code; 0 when it has none.
int VirtualKey(int code) {
  switch (code) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_BACK: return VK_BACK;
    case WXK_TAB: return VK_TAB;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return VK_DELETE;
    case WXK_UP:
    case WXK_NUMPAD_UP: return VK_UP;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return VK_DOWN;
    case WXK_LEFT: return 0x25;
    case WXK_RIGHT: return 0x27;
    case WXK_HOME: return 0x24;
    case WXK_END: return 0x23;
    case WXK_PAGEUP: return 0x21;
    case WXK_PAGEDOWN: return 0x22;
    case WXK_INSERT: return 0x2D;
    case WXK_SPACE: return 0x20;
    default: break;
  }
  if (code >= WXK_F1 && code <= WXK_F24) return 0x70 + (code - WXK_F1);
  if (code >= 'A' && code <= 'Z') return code;
  if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
  if (code >= '0' && code <= '9') return code;
  return 0;
}

}  // namespace

void DialogWindow::OnCharHook(wxKeyEvent& event) {
  int key = VirtualKey(event.GetKeyCode());
  // The toolkit hands a key on from a dialog's window to the window of the
  // dialog that opened it: a key typed in another window is that window's.
  auto* origin = wxDynamicCast(event.GetEventObject(), wxWindow);
  bool ours = origin == nullptr || wxGetTopLevelParent(origin) == frame_;
  if (key == 0 || !accepting() || !ours) {
    event.Skip();
    return;
  }
  Message message{Message::KeyDown, key, ControlIdOf(wxWindow::FindFocus()), {}};
  if (key == VK_RETURN || key == VK_ESCAPE) {
    Control* focused = dialog_.Find(message.controlId);
    bool editKeepsEnter = key == VK_RETURN && focused && focused->kind() == Kind::Edit &&
                          focused->HasStyle(kMultiLine) && focused->HasStyle(kWantReturn);
    if (editKeepsEnter) {
      if (!dialog_.PreTranslateMessage(message)) event.Skip();
      return;
    }
    // Pre-translation, then the default button or OnOK / OnCancel.
    dialog_.DeliverMessage(message);
    return;
  }
  if (!dialog_.PreTranslateMessage(message)) event.Skip();
}

}  // namespace ui::wxb
