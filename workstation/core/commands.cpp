/*
 * Builds the menu table once and answers every lookup by walking it in menu order. Menu ids, tool
 * buttons and the button list all come from the same entries, so a command is added or changed in
 * one place. Zero serves both as a separator's id and as the mark for no button, and the lookups
 * therefore turn it away before they search.
 */
#include "workstation/core/commands.h"

#include <algorithm>

#include "common/user_rows.h"
#include "workstation/core/main_ids.h"

namespace workstation {

namespace {
// All defaults: id 0, no button, not gated. EnterWithRights skips it because it is not gated.
constexpr CommandEntry kSeparator{};
}  // namespace

// The table is a function's static, built at the first call and never changed, so references to it
// and pointers to its entries hold until the program ends.
const std::vector<MenuPopup>& WorkspaceMenu() {
  using namespace common;
  // The designated initialisers must keep the order of CommandEntry's members. A gated entry
  // without a right starts grey and waits for a CommandStates method to open it; one with a right
  // is settled at entry by that right.
  static const std::vector<MenuPopup> menu = {
      {"系统(&S)",
       {
           {.id = ID_VIEW_NII_TEXT, .caption = "查阅NII数据原文", .typeSOnly = true},
           {.id = ID_REFETCH_HANDLE, .caption = "重新提取NII认证码", .gated = true},
           kSeparator,
           {.id = ID_EXIT_COMMAND, .caption = "退出系统", .button = ID_EXIT_BUTTON, .buttonCaption = "退出"},
       }},
      {"编目(&C)",
       {
           {.id = ID_SEARCH_NII, .caption = "检索记录（NII）", .button = 32000, .buttonCaption = "检索", .gated = true},
           kSeparator,
           {.id = ID_ORIGINAL, .caption = "原始编目", .button = 32001, .buttonCaption = "原始编目", .gated = true},
           {.id = ID_UNION, .caption = "联合编目", .button = 32002, .buttonCaption = "联合编目", .gated = true},
           {.id = ID_SUBMIT_HOLDINGS,
            .caption = "提交馆藏（NII）",
            .button = 32003,
            .buttonCaption = "提交馆藏",
            .gated = true},
           kSeparator,
           {.id = ID_SAVE_BIB, .caption = "保存书目", .button = 32004, .buttonCaption = "保存书目", .gated = true},
           {.id = ID_SAVE_AUTH, .caption = "保存规范", .button = 32005, .buttonCaption = "保存规范", .gated = true},
           kSeparator,
           {.id = ID_ERA_NAMES, .caption = "查阅日本年号"},
       }},
      {"留言(&M)",
       {
           {.id = ID_READ_MESSAGES,
            .caption = "阅读留言",
            .button = 32006,
            .buttonCaption = "阅读留言",
            .gated = true,
            .right = kRightReadMessages},
           {.id = ID_SEND_MESSAGE,
            .caption = "发送留言",
            .button = 32007,
            .buttonCaption = "发送留言",
            .gated = true,
            .right = kRightSendMessages},
           {.id = ID_SENT_MESSAGES, .caption = "查阅接收留言", .gated = true, .right = kRightSendMessages},
           kSeparator,
           {.id = ID_ADDRESS_BOOK, .caption = "通讯录", .gated = true, .right = kRightAddressBook},
           // Opens nothing: it has no handler.
           {.id = ID_STATISTICS, .caption = "记录统计", .gated = true, .right = kRightStatistics},
       }},
      {"设置(&O)",
       {
           {.id = ID_SETTINGS, .caption = "系统设置", .gated = true, .right = kRightSettings},
           {.id = ID_ACCOUNT, .caption = "个人帐户", .gated = true, .right = kRightAccount},
       }},
      {"帮助(&H)",
       {
           {.id = ID_MANUAL, .caption = "使用说明", .button = 32008, .buttonCaption = "使用说明"},
           {.id = ID_VERSION, .caption = "版本信息"},
           kSeparator,
           {.id = ID_PRODUCT_SITE, .caption = "软件系统网站(VEK)"},
           {.id = ID_NII_SEARCH_SITE, .caption = "书目检索服务(NII)"},
           {.id = ID_NII_STATUS_SITE, .caption = "检查运行状态(NII)"},
           {.id = ID_HOLIDAYS, .caption = "查阅日本假日"},
       }},
  };
  return menu;
}

const CommandEntry* FindCommand(int command) {
  // Without this test 0 would match the first separator and pass for a command.
  if (command == 0) return nullptr;
  for (const MenuPopup& popup : WorkspaceMenu())
    for (const CommandEntry& e : popup.entries)
      if (e.id == command) return &e;
  return nullptr;
}

int ToolButtonOf(int command) {
  const CommandEntry* e = FindCommand(command);
  return e ? e->button : kNoButton;
}

int CommandOfButton(int button) {
  // Many entries have no button, so searching for kNoButton would answer with the first of them,
  // ID_VIEW_NII_TEXT.
  if (button == kNoButton) return 0;
  for (const MenuPopup& popup : WorkspaceMenu())
    for (const CommandEntry& e : popup.entries)
      if (e.button == button) return e.id;
  return 0;
}

// The captions are pointers to the table's string literals, so copying them into ButtonEntry is
// enough.
const std::vector<ButtonEntry>& ToolButtons() {
  static const std::vector<ButtonEntry> buttons = [] {
    std::vector<ButtonEntry> out;
    for (const MenuPopup& popup : WorkspaceMenu())
      for (const CommandEntry& e : popup.entries)
        if (e.button != kNoButton) out.push_back(ButtonEntry{e.button, e.buttonCaption, e.caption});
    // Menu order is not button order: the exit button 32009 is in the first popup and would
    // otherwise come before 32000.
    std::sort(out.begin(), out.end(), [](const ButtonEntry& a, const ButtonEntry& b) { return a.id < b.id; });
    return out;
  }();
  return buttons;
}

}  // namespace workstation
