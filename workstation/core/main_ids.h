// Control, command, timer and message numbers of the main dialog, named by
// role. The numbers are the program's own: layout files and tests use them.
#pragma once

#include "common/contracts/host_notify.h"

namespace workstation {

enum MainControl {
  // Login screen.
  IDC_BACKGROUND = 1000,
  IDC_SEPARATOR = 1001,
  IDC_USERNAME = 1002,
  IDC_PASSWORD = 1003,
  IDC_LOGIN = 1004,
  IDC_FILENAME = 1005,   // file being downloaded, or "UserList"
  IDC_PIECES = 1006,     // pieces of the current file, later user pages
  IDC_FILES = 1007,      // files of the update
  // Workspace.
  IDC_BIB_FIELDS = 1008,      // bibliographic record rows
  IDC_AUTH_FIELDS = 1009,     // authority record rows
  IDC_BIB_WARNINGS = 1010,    // conversion warnings of the bibliographic record
  IDC_AUTH_WARNINGS = 1011,   // conversion warnings of the authority record
  IDC_CLASS_LABEL = 1012,     // class-number tag and subfield
  IDC_CLASS_NUMBER = 1013,
  IDC_CLASS_EDITION = 1014,
  IDC_NDC_LABEL = 1015,       // NII class tag
  IDC_TAG686 = 1016,
  IDC_LOAN_LABEL = 1017,      // "920  @a...@z"
  IDC_LOAN_MODE = 1018,
  IDC_TOOLTIP_SWITCH = 1019,
  IDC_NEW_MESSAGE = 1020,
  IDC_HIT_COUNT = 1021,       // "检中 [ %d ] 记录"
  IDC_HITS = 1022,            // brief records of the search
  IDC_AUTHORS = 1023,         // authority records of the shown record
  IDC_TAB = 1024,
  IDC_PANE_STATEMENT = 1025,
  IDC_PANE_STATE = 1026,
  IDC_PANE_PROGRESS = 1027,
  // Never shown (the background picture draws these captions); they name
  // the login edits after them for assistive technology.
  IDC_USERNAME_LABEL = 1028,
  IDC_PASSWORD_LABEL = 1029,
  IDC_TOOLBAR = 0xE800,
  IDC_MAIN_TOOLTIP = 0x7FFE,
};

using contracts::IDM_ABOUTBOX;
using contracts::IDT_START_WORK;

// Closing the program: menu command and tool button.
constexpr int ID_EXIT_COMMAND = 32102;
constexpr int ID_EXIT_BUTTON = 32009;

}  // namespace workstation
