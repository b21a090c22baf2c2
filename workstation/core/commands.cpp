/*
 * Holds the fixed tables behind the workspace's menu and toolbar and translates between command
 * and button numbers. The two lookups scan one pair table, while the menu and button lists are
 * built on first use and then shared by reference.
 */
#include "workstation/core/commands.h"

#include "workstation/core/main_ids.h"

namespace workstation {

namespace {
struct Pair {
  int command, button;
};
// The button numbers here must match those in ToolButtons, or a button would lose its command. The
// first nine commands have separate numbers for menu and button, and so has exit: 32102 and 32009.
constexpr Pair kButtons[] = {
    {ID_SEARCH_NII, 32000},    {ID_ORIGINAL, 32001},      {ID_UNION, 32002},
    {ID_SUBMIT_HOLDINGS, 32003}, {ID_SAVE_BIB, 32004},    {ID_SAVE_AUTH, 32005},
    {ID_READ_MESSAGES, 32006}, {ID_SEND_MESSAGE, 32007}, {ID_MANUAL, 32008},
    {ID_EXIT_COMMAND, ID_EXIT_BUTTON},
};
}  // namespace

// ID_ERA_NAMES, for example, has no pair and gives kNoButton.
int ToolButtonOf(int command) {
  for (const Pair& p : kButtons)
    if (p.command == command) return p.button;
  return kNoButton;
}

// An unknown button gives 0, which is no command: the menu uses that id for separators.
int CommandOfButton(int button) {
  for (const Pair& p : kButtons)
    if (p.button == button) return p.command;
  return 0;
}

const std::vector<MenuPopup>& WorkspaceMenu() {
  static const std::vector<MenuPopup> menu = {
      {"系统(&S)",
       {{ID_VIEW_NII_TEXT, "查阅NII数据原文"}, {ID_REFETCH_HANDLE, "重新提取NII认证码"}, {0, ""},
        {ID_EXIT_COMMAND, "退出系统"}}},
      {"编目(&C)",
       {{ID_SEARCH_NII, "检索记录（NII）"}, {0, ""}, {ID_ORIGINAL, "原始编目"}, {ID_UNION, "联合编目"},
        {ID_SUBMIT_HOLDINGS, "提交馆藏（NII）"}, {0, ""}, {ID_SAVE_BIB, "保存书目"}, {ID_SAVE_AUTH, "保存规范"},
        {0, ""}, {ID_ERA_NAMES, "查阅日本年号"}}},
      {"留言(&M)",
       {{ID_READ_MESSAGES, "阅读留言"}, {ID_SEND_MESSAGE, "发送留言"}, {ID_SENT_MESSAGES, "查阅接收留言"},
        {0, ""}, {ID_ADDRESS_BOOK, "通讯录"}, {ID_STATISTICS, "记录统计"}}},
      {"设置(&O)", {{ID_SETTINGS, "系统设置"}, {ID_ACCOUNT, "个人帐户"}}},
      {"帮助(&H)",
       {{ID_MANUAL, "使用说明"}, {ID_VERSION, "版本信息"}, {0, ""}, {ID_PRODUCT_SITE, "软件系统网站(VEK)"},
        {ID_NII_SEARCH_SITE, "书目检索服务(NII)"}, {ID_NII_STATUS_SITE, "检查运行状态(NII)"},
        {ID_HOLIDAYS, "查阅日本假日"}}},
  };
  return menu;
}

const std::vector<ButtonEntry>& ToolButtons() {
  static const std::vector<ButtonEntry> buttons = {
      {32000, "检索"},     {32001, "原始编目"}, {32002, "联合编目"}, {32003, "提交馆藏"}, {32004, "保存书目"},
      {32005, "保存规范"}, {32006, "阅读留言"}, {32007, "发送留言"}, {32008, "使用说明"}, {32009, "退出"},
  };
  return buttons;
}

}  // namespace workstation
