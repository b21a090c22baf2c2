// The workspace's commands: menu item numbers, their tool buttons and their
// captions.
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

// The tool button of a command (32000-32009), or kNoButton.
int ToolButtonOf(int command);
// The command a tool button stands for.
int CommandOfButton(int button);

struct CommandEntry {
  int id;
  const char* caption;
};
// The menu's commands by popup, in order; id 0 is a separator.
struct MenuPopup {
  const char* caption;
  std::vector<CommandEntry> entries;
};
const std::vector<MenuPopup>& WorkspaceMenu();

struct ButtonEntry {
  int id;
  const char* caption;
};
// The ten tool buttons in order (32000-32009).
const std::vector<ButtonEntry>& ToolButtons();

}  // namespace workstation
