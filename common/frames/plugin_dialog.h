// The frame every dialog plug-in repeats around its own dialog: the argument
// read into the plug-in's call of common/contracts/dialog_call.h, the layout and font from Control/Screen.CFG (and column
// widths from Control/ListRow.CFG), the tooltip relay switch, and the answer
// when the dialog is closed with cancel, Esc or the close box.
#pragma once

#include <string>
#include <vector>

#include "common/contracts/dialog_call.h"
#include "common/plugin_result.h"
#include "platform/ui/ui.h"

namespace common {

struct FrameOptions {
  std::string section;          // "--TavrinStatis"
  std::string relayWhen;        // "1" or "Y": the tooltip switch's value that relays
  bool showPlaced = true;       // placed controls are shown
  int listId = 0;               // the list whose columns ListRow.CFG sets (0: none)
  std::vector<int> fontControls;  // besides IDOK and IDCANCEL
  // The answer on cancel; hasCancelAnswer false keeps the result the dialog set.
  bool hasCancelAnswer = true;
  std::string cancelAnswer = DoneAnswer("放弃");
};

inline constexpr int kTooltipId = 0x7FFF;
// The icon every dialog plug-in's window shows, in the application folder.
inline constexpr const char* kPluginIcon = "Control/Tavrin.png";

class CPluginDialog : public ui::Dialog {
 public:
  CPluginDialog(std::string className, std::string caption, ui::Rect rect, FrameOptions options);

  std::string argument;
  std::string result;

  // The application folder and the look of the call (empty and level 0
  // until the argument is read).
  const std::string& AppDir() const { return appDir_; }
  int SizeLevel() const { return look_.sizeLevel; }
  bool RelayOn() const { return look_.tooltips == options_.relayWhen; }
  const FrameOptions& options() const { return options_; }

  // Reads the argument into the dialog's call.
  void ReadPluginArgument();
  // Places the dialog and its controls for the level and sets the font;
  // reports an unreadable layout file in the system's own message.
  void ApplyScreenLayout();

 protected:
  // What the frame itself takes of a call.
  struct FramePieces {
    std::string appDir;
    contracts::DialogLook look;
  };
  // Reads the argument into the call; CPluginDialogOf does it.
  virtual FramePieces ReadCall(const std::string& argument) = 0;

  // Base set-up, tooltip, ReadPluginArgument, ApplyScreenLayout, then
  // OnSetUp; dialogs that interleave their own steps override this.
  bool OnInitDialog() override;
  virtual void OnSetUp() {}
  void SetUpTooltip();
  bool PreTranslateMessage(const ui::Message& message) override;
  void OnCancel() override;
  // Enter in a dialog without an OK handler of its own closes it as cancel
  // would, so the caller never gets an empty answer.
  void OnOK() override;

 private:
  FrameOptions options_;
  std::string appDir_;
  contracts::DialogLook look_;
};

// The frame over one call of common/contracts/dialog_call.h: a dialog reads
// its argument's pieces by name, as call().vekid, call().project, ...
template <class Call>
class CPluginDialogOf : public CPluginDialog {
 public:
  using CPluginDialog::CPluginDialog;

  const Call& call() const { return call_; }

 private:
  FramePieces ReadCall(const std::string& argument) final {
    call_ = contracts::FromArgument<Call>(argument);
    if constexpr (requires { call_.project; }) return {call_.project.appDir, call_.look};
    else return {call_.appDir, call_.look};
  }

  Call call_;
};

// The export's body for a frame dialog D: construct, hand over the argument,
// run modally, answer the result. A dialog that could not run answers a
// failure instead of an empty text.
template <class D>
std::string RunPluginDialog(const std::string& argument) {
  D dialog;
  dialog.argument = argument;
  int code = dialog.DoModal();
  if (code == ui::kModalFailed && dialog.result.empty()) return FailAnswer("对话框无法运行");
  return dialog.result;
}

}  // namespace common
