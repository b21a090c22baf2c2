/*
 * Checks that a missing plug-in gives the status NotLoadable and that a folder's trailing slash is
 * not doubled.
 */
#include "platform/plugin/plugin.h"

#include <gtest/gtest.h>

namespace {

TEST(PluginLoader, MissingLibraryIsNotLoadable) {
  auto r = plugin::CallPlugin("/nonexistent/app", "TavrinNothing", "x");
  EXPECT_EQ(plugin::Status::NotLoadable, r.status);
  EXPECT_EQ("/nonexistent/app/Execute/TavrinNothing.dll", plugin::PluginPath("/nonexistent/app/", "TavrinNothing"));
}

}  // namespace
