// Starting the stand-in NII server from a test or a benchmark, through the
// shared standin::ServerProcess.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standins/common/server_process.h"

namespace niistandin {

// Starts the built nii-server with args; waits at most 10 s for its line
// "listening 127.0.0.1:<port>". nullptr and *error otherwise.
std::unique_ptr<standin::ServerProcess> StartNiiServer(const std::vector<std::string>& args,
                                                       std::string* error = nullptr);

// The built program and the fixture catalogue in the source tree.
std::string NiiServerProgram();
std::string FixtureCatalogue();

}  // namespace niistandin
