// The wx backend: ui::Backend on the toolkit. Internal to the backend and to
// the GUI tests, which reach the widgets through it.
#pragma once

#include <map>
#include <string>

#include "platform/ui/backend.h"
#include "platform/ui/wx/dialog_window.h"

namespace ui::wxb {

class WxBackend : public Backend {
 public:
  explicit WxBackend(std::string appDir) : appDir_(std::move(appDir)) {}

  const char* name() const override { return "wx"; }
  int RunModal(Dialog& dialog) override;
  int ShowMessageBox(Dialog* owner, const std::string& text, const std::string& title,
                     unsigned style) override;
  void RunOnUiThread(std::function<void()> fn) override;
  void Post(std::function<void()> fn) override;
  int TrackPopupMenu(Dialog& dialog, const MenuItem& popup) override;
  Rect WorkArea() const override;
  Rect WindowBounds(const Dialog& dialog) const override;
  Point CursorPosition(const Dialog& dialog) const override;
  Size MeasureText(const Font& font, const std::string& text) const override;
  void Flush() override;

  void SetAppDir(std::string appDir) { appDir_ = std::move(appDir); }

  // The window of a running dialog, nullptr when it has none.
  DialogWindow* WindowOf(const Dialog& dialog) const;

 private:
  // The window a new top-level window belongs to: the innermost running
  // dialog that has one.
  wxWindow* ShownParent() const;

  std::string appDir_;
  std::map<const Dialog*, DialogWindow*> windows_;
};

// The installed wx backend, nullptr when another one is current.
WxBackend* Installed();


// Message boxes (message_box.cpp).
int ShowWxMessageBox(wxWindow* parent, const std::string& text, const std::string& title, unsigned style);

}  // namespace ui::wxb
