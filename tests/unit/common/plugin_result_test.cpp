/*
 * Checks how a plug-in's answer becomes a success flag with tidied text, or a list of rows, where
 * only the "$QRN$C=" mark counts as success.
 */
#include "common/plugin_result.h"

#include <gtest/gtest.h>

namespace {

// A failure keeps its message: the text behind "$QRN$W=", or the whole answer when neither full
// mark is there, as with "$QRN" alone.
TEST(ParsePluginResult, Table) {
  struct Case {
    std::string answer;
    bool ok;
    std::string text;
  } cases[] = {
      {"$QRN$C=first \r\n\nsecond", true, "first\nsecond"},
      {"$QRN$C=", true, ""},
      {"$QRN$W=", false, ""},
      {"$QRN$W=连接服务器失败", false, "连接服务器失败"},
      {"no mark at all", false, "no mark at all"},
      {"\x01", false, "\x01"},
      {"$QRN$C=放弃", true, "放弃"},
      {"$QRN$C=\n\n  \t\n", true, ""},
      {"$QRN", false, "$QRN"},
  };
  for (const auto& c : cases) {
    auto r = common::ParsePluginResult(c.answer);
    EXPECT_EQ(c.ok, r.ok) << c.answer;
    EXPECT_EQ(c.text, r.text) << c.answer;
  }
}

TEST(ParsePluginResultRows, RowsAndFailures) {
  // The stale entry must be gone after the first call, since each call replaces the vector's
  // content, a failing one with its message as the single row.
  std::vector<std::string> rows = {"stale"};
  EXPECT_TRUE(common::ParsePluginResultRows("$QRN$C=a〓b  \n\n c\n", rows));
  // Blanks at a line's end go and the empty line gives no row, but the blank in front of "c"
  // stays.
  EXPECT_EQ((std::vector<std::string>{"a〓b", " c"}), rows);
  EXPECT_FALSE(common::ParsePluginResultRows("$QRN$W=坏了", rows));
  EXPECT_EQ((std::vector<std::string>{"坏了"}), rows);
  // A lone lead byte at a line's end keeps the LF behind it.
  EXPECT_TRUE(common::ParsePluginResultRows("$QRN$C=x\xB0\ny\n", rows));
  EXPECT_EQ((std::vector<std::string>{"x\xB0", "y"}), rows);
  EXPECT_FALSE(common::ParsePluginResultRows("garbage", rows));
  EXPECT_EQ((std::vector<std::string>{"garbage"}), rows);
}

}  // namespace
