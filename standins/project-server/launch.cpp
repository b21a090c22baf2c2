/*
 * Builds both program paths from TAVRIN_STANDIN_DIR, a macro the build has to define.
 */
#include "standins/project-server/launch.h"

namespace standin {

std::string ProjectServerProgram() { return std::string(TAVRIN_STANDIN_DIR) + "/project-server"; }
std::string ProjectServerSeedProgram() { return std::string(TAVRIN_STANDIN_DIR) + "/project-server-seed"; }

}  // namespace standin
