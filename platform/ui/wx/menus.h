// Menus of the model as toolkit menus. Toolkit ids are our own numbers, so a
// program command id can never clash with the toolkit's stock ids.
#pragma once

#include <wx/menu.h>

#include <map>
#include <vector>

#include "platform/ui/dialog.h"

namespace ui::wxb {

class MenuIds {
 public:
  explicit MenuIds(int first) : next_(first), first_(first) {}
  int WxId(int command);
  // The program's command id for a toolkit id, 0 when unknown.
  int Command(int wxId) const;
  void Clear() { toCommand_.clear(); next_ = first_; }

 private:
  int next_;
  int first_;
  std::map<int, int> toCommand_;
};

wxMenuBar* BuildMenuBar(const std::vector<MenuItem>& bar, MenuIds& ids);
wxMenu* BuildMenu(const std::vector<MenuItem>& items, MenuIds& ids);

}  // namespace ui::wxb
