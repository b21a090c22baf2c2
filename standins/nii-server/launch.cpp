/*
 * Runs the nii-server program with the caller's arguments; its path and the fixture catalogue's
 * are compiled in from two macros.
 */
#include "standins/nii-server/launch.h"

namespace niistandin {

std::string NiiServerProgram() { return NII_SERVER_PROGRAM; }
std::string FixtureCatalogue() { return NII_FIXTURE_CATALOGUE; }

std::unique_ptr<standin::ServerProcess> StartNiiServer(const std::vector<std::string>& args,
                                                       std::string* error) {
  return standin::ServerProcess::Start(NiiServerProgram(), args, error);
}

}  // namespace niistandin
