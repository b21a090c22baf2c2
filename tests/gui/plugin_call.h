// A dialog plug-in of an application folder called as a host calls it, on
// the test's thread, with the library freed once the dialog has closed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/plugin/plugin.h"
#include "tests/support/temp_app_dir.h"

namespace gui_test {

inline std::string RunPlugin(const testing_support::TempAppDir& app, const std::string& name,
                             const std::string& argument) {
  auto library = plugin::Library::Load(app.path(), name);
  EXPECT_TRUE(library);
  if (!library) return {};
  plugin::CallResult r = library->CallDialog(argument);
  library.reset();
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  return r.answer;
}

}  // namespace gui_test
