// The message plug-ins loaded from the built application folder against the
// stand-in project server, in a temporary application folder with the
// delivered layout files and the users' files of the test.
#pragma once

#include <string>
#include <vector>

#include "platform/plugin/plugin.h"
#include "platform/ui/headless/script.h"
#include "tests/plugin/remote_project/standin_fixture.h"

namespace testing_support {

class MessagesTest : public ProjectServerTest {
 protected:
  void SetUp() override;

  // A user file User/User<vekid>.txt of one line.
  void AddUser(const std::string& vekid, const std::string& name, const std::string& unit,
               const std::string& flags);
  // A row of TavrinNews waiting for receiver.
  void Seed(const std::string& receiver, const std::string& sender, const std::string& content);
  // Rows of TavrinNews as "vekid|vekids|content" in server order.
  std::vector<std::string> ServerRows();

  // The eight pieces of the message lists for the user own.
  std::string ListArgument(const std::string& own, const std::string& dir = "") const;
  // The nine pieces of the send dialog.
  std::string WriteArgument(const std::string& own, const std::string& flags) const;

  // Runs the plug-in with the script; its answer.
  std::string Run(const std::string& name, const std::string& argument, ui::headless::Script script);

  // Names in News/ or Send/, sorted.
  std::vector<std::string> Files(const std::string& folder) const;
  // A News file name for own from sender at send time with read time.
  static std::string NewsName(const std::string& own, const std::string& sender, const std::string& sent,
                              const std::string& read = "00000000000000");
  // Column texts of a list view, top to bottom.
  static std::vector<std::string> Column(ui::Dialog& dialog, int list, int column);
  // Texts of the message boxes shown so far, "title|text".
  static std::vector<std::string> Boxes();
};

}  // namespace testing_support
