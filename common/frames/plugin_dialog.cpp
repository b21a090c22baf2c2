#include "common/frames/plugin_dialog.h"

#include "common/layout_files.h"
#include "platform/fs/fs.h"

namespace common {

CPluginDialog::CPluginDialog(std::string className, std::string caption, ui::Rect rect, FrameOptions options)
    : ui::Dialog(std::move(className), std::move(caption), rect), options_(std::move(options)) {
  SetIcon(kPluginIcon);   // the window's big and small icon, also for dialogs with their own set-up
}

void CPluginDialog::ReadPluginArgument() {
  FramePieces frame = ReadCall(argument);
  appDir_ = std::move(frame.appDir);
  look_ = std::move(frame.look);
}

void CPluginDialog::ApplyScreenLayout() {
  const std::string& dir = AppDir();
  int level = SizeLevel();
  auto rows = ReadScreenRows(fs::Join(dir, "Control/Screen.CFG"), options_.section, level);
  if (!rows) {
    ui::MessageBox(this, "读取配置文件失败-Screen.CFG！", "系统异常 MAIN-019", ui::MB_ICONWARNING);
    return;
  }
  for (const auto& row : *rows) {
    if (row.window) {
      MoveWindow(ui::Rect{row.left, row.top, row.width, row.height});
      CenterWindow();
      continue;
    }
    ui::Control* c = Find(row.id);
    if (c == nullptr) continue;
    c->Move(ui::Rect{row.left, row.top, row.width, row.height});
    if (options_.showPlaced) c->Show(true);
  }
  if (options_.listId != 0) {
    auto widths = ReadListRows(fs::Join(dir, "Control/ListRow.CFG"), options_.section, level);
    if (!widths) {
      ui::MessageBox(this, "读取配置文件失败 - ListRow.CFG！", "系统异常 MAIN-019", ui::MB_ICONWARNING);
      return;
    }
    if (ui::Control* list = Find(options_.listId))
      for (const auto& w : *widths)
        if (w.name == "IDC_LIST") list->SetColumnWidth(w.column, w.width);
  }
  ui::Font font{"宋体", FontHeightForLevel(level), false};
  std::vector<int> targets = {ui::IDOK, ui::IDCANCEL};
  targets.insert(targets.end(), options_.fontControls.begin(), options_.fontControls.end());
  for (int id : targets)
    if (ui::Control* c = Find(id)) c->SetFont(font);
}

void CPluginDialog::SetUpTooltip() {
  // Lets a dialog with its own set-up call this again without adding a second tooltip.
  if (Has(kTooltipId)) return;
  ui::Control& tip = Add(ui::Kind::Tooltip, kTooltipId, ui::Rect{}, "", ui::kBalloon);
  // Shading from 0xDFFFFF to 0x708080 (the middle, 0xACC0C0, is drawn between).
  tip.SetColours(0xDFFFFF, 0x708080);
}

bool CPluginDialog::OnInitDialog() {
  SetUpTooltip();
  ReadPluginArgument();
  ApplyScreenLayout();
  OnSetUp();
  return true;
}

// Only shows the message to the tooltip; false lets normal handling go on.
bool CPluginDialog::PreTranslateMessage(const ui::Message& message) {
  if (RelayOn())
    if (ui::Control* tip = Find(kTooltipId)) tip->Relay();
  return false;
}

void CPluginDialog::OnCancel() {
  // Replaces even a result the dialog has already set, whereas OnOK fills in only an empty one.
  if (options_.hasCancelAnswer) result = options_.cancelAnswer;
  EndDialog(ui::IDCANCEL);
}

void CPluginDialog::OnOK() {
  if (result.empty() && options_.hasCancelAnswer) result = options_.cancelAnswer;
  EndDialog(ui::IDOK);
}

}  // namespace common
