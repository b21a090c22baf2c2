// The built project-server programs, for tests and benchmarks to start
// through standin::ServerProcess and standin::RunProgram.
#pragma once

#include <string>

#include "standins/common/server_process.h"

namespace standin {

std::string ProjectServerProgram();
std::string ProjectServerSeedProgram();

}  // namespace standin
