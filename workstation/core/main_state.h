// What the main program knows while it runs, owned by the main dialog and
// lent to its parts.
#pragma once

#include "common/app_folder/app_folder.h"
#include "common/app_folder/server_config.h"
#include "common/contracts/server_frame.h"
#include "common/user_rows.h"

namespace workstation {

struct MainState {
  common::AppFolder folder;
  common::ServerConfig servers;
  common::ServerTriple nii;     // the chosen NII server: production or training
  common::LoginFields login;
  int screenSize = 0;
  int bytesPerRow = 70;
  bool restarted = false;       // entered through the update hand-over
  bool inWorkspace = false;

  contracts::ServerFrame ProjectFrame() const {
    return {folder.path(), servers.project.path, servers.project.host, servers.project.port};
  }
  contracts::ServerFrame NiiFrame() const { return {folder.path(), nii.path, nii.host, nii.port}; }
};

}  // namespace workstation
