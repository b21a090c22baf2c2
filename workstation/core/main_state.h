// What the main program knows while it runs, owned by the main dialog and
// lent to its parts.
#pragma once

#include <string>

#include "common/app_folder/app_folder.h"
#include "common/app_folder/server_config.h"
#include "common/contracts/server_frame.h"
#include "common/user_rows.h"
#include "workstation/core/command_states.h"
#include "workstation/core/workspace_settings.h"

namespace workstation {

struct MainState {
  common::AppFolder folder;
  common::ServerConfig servers;
  common::ServerTriple nii;     // the chosen NII server: production or training
  common::LoginFields login;
  std::string accountName;      // the login's user name (the row's username)
  int bytesPerRow = 70;         // a record row's content bytes: LineByte.CFG's, once the workspace is laid out
  bool restarted = false;       // entered through the update hand-over
  bool inWorkspace = false;

  // The workspace.
  WorkspaceSettings settings;
  CommandStates commands;
  std::string niiHandle;        // the day's NII session handle
  bool saveToDatabase = false;  // user mode C: records go to the database, else to the ISO files
  // Fields 035, 100 and 801 of the loaded record in both cataloguing modes:
  // the mode commands put one set into the record rows.
  struct ModeFields {
    std::string f035, f100, f801;
  };
  ModeFields unionFields, originalFields;

  // Conversion warnings of the shown bibliographic record (ESC made CR LF).
  std::string warnings;
  // Set by an accepted holding; cleared by every load.
  bool holdingAccepted = false;

  contracts::ServerFrame ProjectFrame() const {
    return {folder.path(), servers.project.path, servers.project.host, servers.project.port};
  }
  contracts::ServerFrame NiiFrame() const { return {folder.path(), nii.path, nii.host, nii.port}; }
};

}  // namespace workstation
