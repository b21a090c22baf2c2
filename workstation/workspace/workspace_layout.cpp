/*
 * Places the workspace window, its controls and list columns from rows read out of the layout
 * files at one screen-size level. The passes share state and depend on order: the first records
 * the lowest control bottom, the toolbar step records its height, and the second uses both to
 * place controls and check the window height. Each read failure is returned to the caller.
 */
#include "workstation/workspace/workspace_layout.h"

#include <algorithm>

#include "common/layout_files.h"
#include "platform/fs/fs.h"
#include "workstation/core/main_ids.h"

namespace workstation {

namespace {
constexpr const char* kSection = "--Tavrin";   // the section line as the files write it

// Returns 0 for an unlisted name, which ApplyListWidths takes as a row to skip.
int ListIdOfName(const std::string& name) {
  if (name == "IDC_EDITBOOKS") return IDC_BIB_FIELDS;
  if (name == "IDC_EDITAUTHOR") return IDC_AUTH_FIELDS;
  if (name == "IDC_LISTBOOKS") return IDC_HITS;
  if (name == "IDC_LISTAUTHOR") return IDC_AUTHORS;
  return 0;
}
}  // namespace

std::string WorkspaceLayout::File(const char* name) const { return fs::Join(appDir_, std::string("Control/") + name); }

bool WorkspaceLayout::FirstPass() {
  auto rows = common::ReadScreenRows(File("Screen.CFG"), kSection, level_);
  if (!rows) return false;
  lowestBottom_ = 0;
  for (const common::ScreenRow& row : *rows) {
    if (row.window) {
      dialog_.MoveWindow(ui::Rect{row.left, row.top, row.width, row.height});
      dialog_.CenterWindow();
    } else {
      lowestBottom_ = std::max(lowestBottom_, row.top + row.height);
    }
  }
  return true;
}

void WorkspaceLayout::AddToolbar(int toolbarId) {
  toolbarHeight_ = kToolbarHeight;
  ui::Rect window = dialog_.rect();
  for (int id : dialog_.order()) {
    if (id == toolbarId) continue;
    ui::Control& c = dialog_.Item(id);
    if (c.kind() == ui::Kind::Tooltip) continue;
    ui::Rect r = c.rect();
    r.top += toolbarHeight_;
    c.Move(r);
  }
  window.height += toolbarHeight_;
  dialog_.MoveWindow(window);
  ui::Control& bar = dialog_.Item(toolbarId);
  bar.Move(ui::Rect{0, 0, window.width, toolbarHeight_});
  bar.Show();
}

bool WorkspaceLayout::SecondPass(const LayoutConditions& conditions) {
  auto rows = common::ReadScreenRows(File("Screen.CFG"), kSection, level_);
  if (!rows) return false;
  // Cleared only after a successful read, so a failed one leaves the earlier set intact.
  placed_.clear();
  std::optional<int> lastRight;   // right edge of the control row placed before
  for (const common::ScreenRow& row : *rows) {
    if (row.window) {
      ui::Rect r{row.left, row.top, row.width, row.height};
      dialog_.MoveWindow(r);
      dialog_.CenterWindow();
      // With a lowest bottom of 700 and a toolbar of 54, a height of 751 gives 753 < 754 and the
      // window grows by 10 once; 752 stays as it is.
      if (r.height + 2 < lowestBottom_ + toolbarHeight_) {
        r = dialog_.rect();
        r.height += 10;
        dialog_.MoveWindow(r);
        dialog_.CenterWindow();
      }
      continue;
    }
    if (row.name == "IDC_TAG686" && !conditions.tag686) continue;
    if (row.name == "IDC_TAG920" && !conditions.tag920) continue;
    ui::Control* c = dialog_.Find(row.id);
    if (!c) continue;
    // A "+" row with none placed before it counts from the window's left edge.
    int left = row.leftIsOffset ? lastRight.value_or(0) + row.left : row.left;
    // The position comes from the file, not the control's current place, so the shift made by
    // AddToolbar is not counted twice.
    c->Move(ui::Rect{left, row.top + toolbarHeight_, row.width, row.height});
    c->Show();
    placed_.insert(row.id);
    // Skipped rows never get here: after a control at left 10, width 100, a "+5" row lands at 115
    // even if a skipped row stood between.
    lastRight = left + row.width;
  }
  return true;
}

bool WorkspaceLayout::ApplyListWidths() {
  auto rows = common::ReadListRows(File("ListRow.CFG"), kSection, level_);
  if (!rows) return false;
  for (const common::ListRowEntry& row : *rows) {
    int id = ListIdOfName(row.name);
    if (id == 0) continue;
    ui::Control& list = dialog_.Item(id);
    // Columns count from 0; an index the list lacks is ignored.
    if (row.column >= 0 && row.column < list.ColumnCount()) list.SetColumnWidth(row.column, row.width);
  }
  return true;
}

std::optional<int> WorkspaceLayout::ReadBytesPerRow() { return common::ReadLineBytes(File("LineByte.CFG"), level_); }

}  // namespace workstation
