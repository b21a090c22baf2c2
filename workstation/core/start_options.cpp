/*
 * Takes the login fields only from exactly three matching arguments; the count is tested first, so
 * no missing argument is read.
 */
#include "workstation/core/start_options.h"

#include "platform/fs/fs.h"

namespace workstation {

StartOptions DecideStart(const std::string& folder, const std::vector<std::string>& arguments) {
  StartOptions start{common::AppFolder(folder), std::nullopt};
  if (arguments.size() == 3 && arguments[0] == "TAVRIN" && fs::SameFolder(arguments[1], folder))
    start.handedOverFields = arguments[2];
  return start;
}

}  // namespace workstation
