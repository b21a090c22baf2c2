// The frame every dialog plug-in repeats around its own dialog: the argument
// cut into pieces, the layout and font from Control/Screen.CFG (and column
// widths from Control/ListRow.CFG), the tooltip relay switch, and the answer
// when the dialog is closed with cancel, Esc or the close box.
#pragma once

#include <string>
#include <vector>

#include "common/plugin_result.h"
#include "platform/ui/ui.h"

namespace common {

struct FrameOptions {
  std::string section;          // "--TavrinStatis"
  int pieceCount = 0;
  int sizePiece = 0;            // piece holding the screen-size level
  int switchPiece = 0;          // piece holding the tooltip switch
  std::string relayWhen;        // "1" or "Y": the switch value that relays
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
  std::vector<std::string> pieces;   // one per argument piece, empty when missing

  const std::string& Piece(int n) const;
  int SizeLevel() const;
  bool RelayOn() const;
  const FrameOptions& options() const { return options_; }

  void SplitPluginArgument();
  // Places the dialog and its controls for the level and sets the font;
  // reports an unreadable layout file in the system's own message.
  void ApplyScreenLayout();

 protected:
  // Base set-up, tooltip, SplitPluginArgument, ApplyScreenLayout, then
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
