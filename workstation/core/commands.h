// The workspace's commands in one table (commands.cpp): each command's menu
// caption, its tool button, and where its state comes from. The states
// themselves and the handlers are in CommandStates.
#pragma once

#include <string>
#include <vector>

namespace workstation {

enum Command {
  ID_VIEW_NII_TEXT = 32100,
  ID_REFETCH_HANDLE = 32101,
  ID_SEARCH_NII = 32200,
  ID_ORIGINAL = 32201,
  ID_UNION = 32202,
  ID_SUBMIT_HOLDINGS = 32203,
  ID_SAVE_BIB = 32204,
  ID_SAVE_AUTH = 32205,
  ID_ERA_NAMES = 32206,
  ID_READ_MESSAGES = 32300,
  ID_SEND_MESSAGE = 32301,
  ID_SENT_MESSAGES = 32302,
  ID_ADDRESS_BOOK = 32303,
  ID_STATISTICS = 32304,
  ID_SETTINGS = 32400,
  ID_ACCOUNT = 32401,
  ID_MANUAL = 32500,
  ID_VERSION = 32501,
  ID_PRODUCT_SITE = 32502,
  ID_NII_SEARCH_SITE = 32503,
  ID_NII_STATUS_SITE = 32504,
  ID_HOLIDAYS = 32505,
  // The field popup of the bibliographic list.
  ID_INSERT_FIELD = 32600,
  ID_DELETE_FIELD = 32601,
  ID_MODIFY_FIELD = 32602,
  ID_MOVE_FIELD_UP = 32603,
  ID_MOVE_FIELD_DOWN = 32604,
};

inline constexpr int kMenuWorkspace = 133;
inline constexpr int kMenuFieldEditing = 181;
inline constexpr int kNoButton = 0;

// The right (a position of the user's flags) that opens a command when the
// workspace is entered; kNoRight for a command the workspace's own states
// open (a handle, a loaded record).
inline constexpr int kNoRight = -1;

// One workspace command: everything about it but its handler, which the
// pane or command that runs it gives the command states at its start
// (CommandStates::Handle). Dispatch goes through CommandStates::Run.
struct CommandEntry {
  int id = 0;                      // 0: a separator of the menu
  const char* caption = "";        // the menu item
  int button = kNoButton;          // its tool button (32000-32009)
  const char* buttonCaption = "";
  // Whether the command has a state: grey at entry, refused while grey. A
  // command without one is always open.
  bool gated = false;
  int right = kNoRight;            // opened by this right at entry
  bool typeSOnly = false;          // in the menu of user type S only
};

// The menu's commands by popup, in order.
struct MenuPopup {
  const char* caption;
  std::vector<CommandEntry> entries;
};
const std::vector<MenuPopup>& WorkspaceMenu();

// The command of a menu id, or nullptr.
const CommandEntry* FindCommand(int command);
// The tool button of a command, or kNoButton.
int ToolButtonOf(int command);
// The command a tool button stands for, or 0.
int CommandOfButton(int button);

struct ButtonEntry {
  int id;
  const char* caption;
  const char* tip;   // the command's menu caption
};
// The ten tool buttons in order (32000-32009).
const std::vector<ButtonEntry>& ToolButtons();

}  // namespace workstation
