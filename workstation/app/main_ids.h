// Control, timer and message numbers of the main dialog.
#pragma once

namespace workstation {

enum MainControl {
  IDC_BACKGROUND = 1000,
  IDC_SEPARATOR = 1001,
  IDC_USERNAME = 1002,
  IDC_PASSWORD = 1003,
  IDC_LOGIN = 1004,
  IDC_FILENAME = 1005,
  IDC_PIECES = 1006,
  IDC_FILES = 1007,
  IDC_EDITBOOKS = 1008,
  IDC_EDITAUTHOR = 1009,
  IDC_EDIT1010 = 1010,
  IDC_EDIT1011 = 1011,
  IDC_LABEL1012 = 1012,
  IDC_CLASSNUMBER = 1013,
  IDC_EDITION = 1014,
  IDC_LABEL1015 = 1015,
  IDC_TAG686 = 1016,
  IDC_LABEL1017 = 1017,
  IDC_LOANMODE = 1018,
  IDC_TOOLTIPSWITCH = 1019,
  IDC_NEWMESSAGE = 1020,
  IDC_LABEL1021 = 1021,
  IDC_LISTBOOKS = 1022,
  IDC_LISTAUTHOR = 1023,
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

constexpr int IDM_ABOUTBOX = 16;
constexpr int IDT_START_WORK = 6006;

constexpr unsigned HN_PHASE = 6666;
constexpr unsigned HN_STATUS_TEXT = 9999;
constexpr int PHASE_WORK_ENDED = 1001;
constexpr int PHASE_LOGIN_DONE = 1002;

constexpr int ID_EXIT_COMMAND = 32102;
constexpr int ID_EXIT_BUTTON = 32009;

}  // namespace workstation
