// The workspace's layout from the layout files, section "--Tavrin" at the
// screen-size level: pass 1 before the toolbar, the toolbar, pass 2 after
// it, the list column widths and the bytes per record-list row.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/ui/ui.h"

namespace workstation {

inline constexpr int kToolbarHeight = 54;   // buttons of 50 x 47 and the bar's border

struct LayoutConditions {
  bool tag686 = false;   // NiiCValid 1: rows named IDC_TAG686
  bool tag920 = false;   // user types C, S, T: rows named IDC_TAG920
};

class WorkspaceLayout {
 public:
  WorkspaceLayout(ui::Dialog& dialog, std::string appDir, int level)
      : dialog_(dialog), appDir_(std::move(appDir)), level_(level) {}

  // Pass 1: the window row places and centres the window; control rows only
  // give the lowest bottom edge. False when Screen.CFG cannot be read.
  bool FirstPass();
  // The toolbar across the top: the window grows by its height and every
  // control moves down by it.
  void AddToolbar(int toolbarId);
  // Pass 2 (rows measured below the toolbar). False when Screen.CFG cannot
  // be read.
  bool SecondPass(const LayoutConditions& conditions);
  // Column widths of the four lists; false when ListRow.CFG cannot be read.
  bool ApplyListWidths();
  // Bytes per record-list row; nullopt when LineByte.CFG cannot be read.
  std::optional<int> ReadBytesPerRow();

  // Controls the second pass placed: the others stay hidden whatever later
  // shows them.
  const std::set<int>& placed() const { return placed_; }

 private:
  std::string File(const char* name) const;

  ui::Dialog& dialog_;
  std::string appDir_;
  int level_;
  int lowestBottom_ = 0;
  int toolbarHeight_ = 0;
  std::set<int> placed_;
};

}  // namespace workstation
