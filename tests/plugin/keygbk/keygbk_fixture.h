// TavrinKeyGBK loaded from the built application folder through
// platform/plugin, run by the headless backend in a temporary application
// folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/plugin_result.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/headless/script.h"
#include "common/contracts/search_call.h"
#include "editors/TavrinKeyGBK/search_ids.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace keygbk_test {

namespace hl = ui::headless;
using namespace keygbk;

inline const std::string kCancelAnswer = "$QRN$C=放弃";

// Control/System.txt lines: key TAB value CR LF.
inline std::string Settings(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string text;
  for (const auto& [key, value] : rows) text += key + "\t" + value + "\r\n";
  return text;
}

inline std::string Answer(const SearchRequest& request) {
  return common::DoneAnswer(ToAnswerContent(request));
}

class KeyGbkTest : public testing::Test {
 protected:
  KeyGbkTest() {
    // A layout file without this dialog's section: template places, no box.
    app.Write("Control/Screen.CFG", "--TavrinOther\n  0 ----    0  100    0  100\n");
    app.Write("Control/System.txt", Settings({{"EditKeyNo", "20"}}));
    app.Write("Storage/Key-History.txt", "");
  }

  std::string Call(hl::Script script, int level = 0, const std::string& tooltip = "0") {
    hl::Start(std::move(script));
    auto r = plugin::CallPlugin(app.path(), "TavrinKeyGBK", ToArgument(app.path(), level, tooltip));
    EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
    return r.answer;
  }

  std::string History() const { return app.Read("Storage/Key-History.txt"); }

  testing_support::TempAppDir app;
};

}  // namespace keygbk_test
