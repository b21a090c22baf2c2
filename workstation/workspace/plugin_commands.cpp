/*
 * Binds the workspace's plug-in and help commands to their handlers, driven by two tables. A
 * plug-in command is looked up by its ID, its argument is built from the login, settings and
 * folder in the shared state, and the plug-in's answer is parsed for failure. Link commands fill
 * one shared dialog from their table row. The constructor does all the registration, so adding a
 * row to either table is enough to bind its command.
 */
#include "workstation/workspace/plugin_commands.h"

#include <optional>

#include "common/contracts/dialog_call.h"
#include "platform/fs/fs.h"
#include "platform/shell/shell.h"
#include "workstation/core/main_ids.h"
#include "workstation/dialogs/about_dialog.h"
#include "workstation/dialogs/link_dialog.h"
#include "workstation/dialogs/notice_dialog.h"
#include "workstation/plugins/plugin_call.h"
#include "workstation/core/commands.h"

namespace workstation {

namespace {

// Names the argument layout a plug-in expects, not the plug-in: two commands share MessageList.
enum class Call { AddressBook, MessageList, SendMessage, Account, Settings };

// One row per command. loadCode travels with the call to the plug-in, while answerCode marks both
// a failed answer and an argument refused before the call. operation opens the failure text and so
// ends in " - ".
struct PluginCommand {
  int command;
  const char* plugin;
  Call call;
  const char* loadCode;
  const char* operation;
  const char* answerCode;
};

constexpr PluginCommand kPluginCommands[] = {
    {ID_ADDRESS_BOOK, "TavrinAddress", Call::AddressBook, "MAIN-025", "查阅通讯录 - ", "MAIN-026"},
    {ID_READ_MESSAGES, "TavrinNewsRead", Call::MessageList, "MAIN-027", "阅读留言 - ", "MAIN-028"},
    {ID_SEND_MESSAGE, "TavrinNewsWrite", Call::SendMessage, "MAIN-029", "发送留言 - ", "MAIN-030"},
    {ID_SENT_MESSAGES, "TavrinNewsCheck", Call::MessageList, "MAIN-038", "检测未阅读留言 - ", "MAIN-039"},
    {ID_ACCOUNT, "TavrinUser", Call::Account, "MAIN-033", "修改用户信息 - ", "MAIN-034"},
    {ID_SETTINGS, "TavrinSystem", Call::Settings, "MAIN-035", "系统设置 - ", "MAIN-036"},
};

// The pointer leads into the constant table and stays valid for the whole run; an ID without a row
// gives nullptr.
const PluginCommand* FindPluginCommand(int command) {
  for (const PluginCommand& c : kPluginCommands)
    if (c.command == command) return &c;
  return nullptr;
}

// The argument, or nullopt when a value holds the piece separator: it would
// shift every later piece.
template <class C>
std::optional<std::string> Checked(const C& call) {
  if (contracts::ValueHoldsPieceSeparator(call)) return std::nullopt;
  return contracts::ToArgument(call);
}

// Builds the argument for the row's layout. The order of the values in each braced list must match
// the fields of its contract struct, because they are filled by position. The address book gets
// the folder path where the others get the project frame.
std::optional<std::string> CommandArgument(const PluginCommand& c, const MainState& state) {
  const common::LoginFields& login = state.login;
  const contracts::DialogLook look{state.settings.screenSize};
  switch (c.call) {
    case Call::AddressBook:
      return Checked(contracts::AddressBookCall{state.folder.path(), login.vekid, login.userFlags, look});
    case Call::MessageList:
      // The main program sends no piece after the look.
      return Checked(contracts::MessageListCall{state.ProjectFrame(), login.vekid, look, {}});
    case Call::SendMessage:
      // The sender is sent as one value, the display name followed by the unit's full name in
      // brackets, so a separator in either of them refuses the whole message call.
      return Checked(contracts::SendMessageCall{state.ProjectFrame(), login.vekid,
                                                login.displayName + "(" + login.unitFullName + ")", login.userFlags,
                                                look});
    case Call::Account:
      return Checked(contracts::AccountCall{state.ProjectFrame(), login.vekid, look});
    case Call::Settings:
      return Checked(contracts::SettingsCall{state.ProjectFrame(), login.vekid, login.locations, login.userFlags, look});
  }
  // Reached only if call holds none of the listed values; the caller then treats it like a refused
  // argument.
  return std::nullopt;
}

// title and message are handed to the link dialog unchanged, so the message carries its own
// indentation and closing line breaks.
struct LinkCommand {
  int command;
  const char* title;
  const char* message;
};
constexpr LinkCommand kLinks[] = {
    {ID_PRODUCT_SITE, "软件系统网站",
     "    软件系统网站设有日文联机合作编目项目的基本情况，软件下载安装包，以及常见问题的解答等栏目。\r\n\r\n"},
    {ID_NII_SEARCH_SITE, "书目检索服务",
     "    如果出现检索结果异常，可以到NII提供的书目检索网站上，通过WEB检索核实结果。\r\n\r\n"},
    {ID_NII_STATUS_SITE, "检查运行状态", "    如果出现NII访问异常，可以到NII提供的系统运行状态进行核实。\r\n\r\n"},
    {ID_HOLIDAYS, "查阅日本假日", "    如果出现NII停止服务时，可以到NII提供的日本节日、假日进行核实。\r\n\r\n"},
    {ID_ERA_NAMES, "查阅日本年号", "    如果出版只有日本年号，可以查阅日本年号与公元年对照表。\r\n\r\n"},
};

}  // namespace

// The handlers keep this pointer, so the object must stay alive as long as state_.commands can
// still run them. The ID is captured by value and the table row is looked up again when the
// command runs.
PluginCommands::PluginCommands(ui::Dialog& dialog, MainState& state) : dialog_(dialog), state_(state) {
  CommandStates& commands = state_.commands;
  for (const PluginCommand& c : kPluginCommands) {
    int id = c.command;
    commands.Handle(id, [this, id] { RunPluginCommand(id); });
  }
  commands.Handle(ID_VIEW_NII_TEXT, [this] { ViewNiiText(); });
  commands.Handle(ID_MANUAL, [this] { OpenManual(); });
  commands.Handle(ID_VERSION, [this] {
    CAboutDialog about(state_.folder.path());
    about.DoModal();
  });
  for (const LinkCommand& l : kLinks) {
    int id = l.command;
    commands.Handle(id, [this, id] { OpenLink(id); });
  }
}

// The argument is checked before the plug-in is called, so a value with a separator never reaches
// it. Each failure ends the command, and the steps after the parse run only on a good answer.
void PluginCommands::RunPluginCommand(int command) {
  const PluginCommand* c = FindPluginCommand(command);
  if (!c) return;
  std::optional<std::string> argument = CommandArgument(*c, state_);
  if (!argument) {
    ShowFailure(dialog_, std::string(c->operation) + kSeparatorRefused, c->answerCode);
    return;
  }
  auto answer = CallPluginAt(dialog_, state_.folder.path(), PluginCallSite{c->plugin, c->loadCode}, *argument);
  // Without an answer there is nothing to parse and no message is given here; the load code went
  // along in the call site.
  if (!answer) return;
  common::PluginResult result = common::ParsePluginResult(*answer);
  if (!result.ok) {
    ShowFailure(dialog_, c->operation + result.text, c->answerCode);
    return;
  }
  // The new-message mark goes only after the message reader has answered well; a failed call
  // leaves it showing, and so does the other MessageList command.
  if (command == ID_READ_MESSAGES) dialog_.Item(IDC_NEW_MESSAGE).Hide();
}

void PluginCommands::ViewNiiText() {
  CNoticeDialog viewer;
  viewer.appDir = state_.folder.path();
  viewer.title = "显示NII数据原文";
  viewer.DoModal();
}

void PluginCommands::OpenManual() {
  std::string manual = state_.folder.File("Tavrin.pdf");
  if (!fs::Exists(manual))
    ShowFailure(dialog_,
                "    没找到系统手册文件[Tavrin.pdf]，\r\n请下载并保存在[" + state_.folder.path() + "]文件夹。！",
                "MAIN-037");
  shell::OpenDocument(manual);
}

// An ID without a row in the table opens nothing. DoModal holds the handler until the dialog is
// closed.
void PluginCommands::OpenLink(int command) {
  for (const LinkCommand& l : kLinks) {
    if (l.command != command) continue;
    CLinkDialog link;
    link.appDir = state_.folder.path();
    link.title = l.title;
    link.message = l.message;
    link.DoModal();
  }
}

}  // namespace workstation
