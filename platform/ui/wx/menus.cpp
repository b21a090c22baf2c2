/*
 * Turns trees of model menu items into toolkit menus. BuildMenuBar has BuildMenu make each top
 * menu, and BuildMenu calls itself for items with children. The MenuIds passed in records each
 * number handed out, so that same object must later turn a chosen toolkit id back into its
 * command.
 */
#include "platform/ui/wx/menus.h"

#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {

int MenuIds::WxId(int command) {
  int id = next_++;
  toCommand_[id] = command;
  return id;
}

int MenuIds::Command(int wxId) const {
  auto it = toCommand_.find(wxId);
  return it == toCommand_.end() ? 0 : it->second;
}

wxMenu* BuildMenu(const std::vector<MenuItem>& items, MenuIds& ids) {
  auto* menu = new wxMenu;
  for (const auto& item : items) {
    if (item.IsSeparator()) {
      menu->AppendSeparator();
    } else if (!item.children.empty()) {
      // A submenu's own item takes no number from ids, so its model id is not recorded; only
      // entries without children are.
      wxMenuItem* sub = menu->AppendSubMenu(BuildMenu(item.children, ids), ToWx(item.text));
      sub->Enable(item.enabled);
    } else {
      wxMenuItem* entry = menu->Append(ids.WxId(item.id), ToWx(item.text), wxString(),
                                       item.checked ? wxITEM_CHECK : wxITEM_NORMAL);
      if (item.checked) entry->Check(true);
      entry->Enable(item.enabled);
    }
  }
  return menu;
}

wxMenuBar* BuildMenuBar(const std::vector<MenuItem>& bar, MenuIds& ids) {
  auto* menuBar = new wxMenuBar;
  for (const auto& top : bar) {
    menuBar->Append(BuildMenu(top.children, ids), ToWx(top.text));
    if (!top.enabled) menuBar->EnableTop(menuBar->GetMenuCount() - 1, false);
  }
  return menuBar;
}

}  // namespace ui::wxb
