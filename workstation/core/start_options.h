// How the program was started, decided once in main() before any file is
// read: the application folder and, after an update, the login fields the
// launcher handed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/app_folder/app_folder.h"

namespace workstation {

struct StartOptions {
  common::AppFolder folder;
  // The three-argument start (TAVRIN, folder, login fields): the fields.
  std::optional<std::string> handedOverFields;
};

// folder is the program's own application folder (its working directory).
// The hand-over is taken only with TAVRIN first and the second argument
// naming that same folder: the restart token and the sealing key are never
// read from a folder an argument names.
StartOptions DecideStart(const std::string& folder, const std::vector<std::string>& arguments);

}  // namespace workstation
