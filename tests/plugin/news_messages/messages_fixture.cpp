/*
 * Runs the message plugins from the built application folder against a local server and returns
 * what they leave behind as plain strings. SetUp starts the server, whose port ListArgument and
 * WriteArgument need. AddUser and Seed fill the user files and the news table, Run plays a script
 * through a plugin, and ServerRows, Files, Column and Boxes read the results.
 */
#include "tests/plugin/news_messages/messages_fixture.h"

#include <algorithm>

#include "common/pieces.h"
#include "common/user_rows.h"
#include "platform/fs/fs.h"
#include "common/contracts/form_bodies.h"

namespace testing_support {

void MessagesTest::SetUp() {
  StartServer();
  // The layout files come from the built folder; one that cannot be read is written empty.
  for (const char* file : {"Control/Screen.CFG", "Control/ListRow.CFG"})
    app.Write(file, fs::ReadFile(BuiltAppDir() + "/" + file).value_or(""));
}

void MessagesTest::AddUser(const std::string& vekid, const std::string& name, const std::string& unit,
                           const std::string& flags) {
  std::vector<std::string> f(common::kRowFieldCount);
  f[common::kRowUsername] = "u" + vekid;
  f[common::kRowUserFlags] = flags;
  f[common::kRowDisplayName] = name;
  f[common::kRowUnitFullName] = unit;
  f[common::kRowAddress] = "地址" + vekid;
  f[common::kRowTelephone] = "010-" + vekid;
  f[common::kRowEmail] = vekid + "@example.org";
  f[common::kRowVekid] = vekid;
  f[common::kRowWritetime] = "2026-01-02 03:04:05";
  // ASSERT leaves only this function: the calling test goes on after the failure.
  ASSERT_TRUE(common::WriteUserFile(app.path(), common::JoinPieces(f, common::kColumnSep)));
}

// In the news table vekid is the receiver and vekids the sender.
void MessagesTest::Seed(const std::string& receiver, const std::string& sender, const std::string& content) {
  ASSERT_TRUE(Tables().Insert(requests::kNewsTable, {{"vekid", receiver}, {"vekids", sender}, {"content", content}}).ok);
}

std::vector<std::string> MessagesTest::ServerRows() {
  standin::StoreAnswer a = Tables().Select(requests::kNewsTable, {"vekid", "vekids", "content"}, "id", "*", 0, -1);
  EXPECT_TRUE(a.ok);
  for (std::string& row : a.rows) {
    auto f = common::SplitPieces(row, common::kColumnSep);
    // Rows come ordered by id and are rewritten in place as receiver|sender|content.
    row = f[0] + "|" + f[1] + "|" + f[2];
  }
  return a.rows;
}

std::string MessagesTest::ListArgument(const std::string& own, const std::string& dir) const {
  // An empty dir means the test's own folder; another value puts a different path in the argument.
  return common::JoinPieces({dir.empty() ? app.path() : dir, "/tavrin/query.php", "127.0.0.1",
                             std::to_string(server->port()), own, "0", "0", ""});
}

std::string MessagesTest::WriteArgument(const std::string& own, const std::string& flags) const {
  return common::JoinPieces({app.path(), "/tavrin/query.php", "127.0.0.1", std::to_string(server->port()), own,
                             "名字(单位)", flags, "0", "0"});
}

std::string MessagesTest::Run(const std::string& name, const std::string& argument, ui::headless::Script script) {
  ui::headless::Start(std::move(script));
  plugin::CallResult r = plugin::CallPlugin(BuiltAppDir(), name, argument);
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  // A script step that could not be carried out fails the test even when the plugin answers Ok.
  EXPECT_TRUE(ui::headless::Failures().empty()) << ui::headless::LastFailure();
  return r.answer;
}

std::vector<std::string> MessagesTest::Files(const std::string& folder) const {
  std::vector<std::string> names;
  for (const fs::Entry& e : fs::List(app.File(folder))) names.push_back(e.name);
  // Sorted, so that tests do not depend on the order of the folder listing.
  std::sort(names.begin(), names.end());
  return names;
}

std::string MessagesTest::NewsName(const std::string& own, const std::string& sender, const std::string& sent,
                                   const std::string& read) {
  // The parts are joined without separators: "7", "8", "S", "R" give News78SR.txt.
  return "News" + own + sender + sent + read + ".txt";
}

std::vector<std::string> MessagesTest::Column(ui::Dialog& dialog, int list, int column) {
  std::vector<std::string> out;
  const ui::Control& c = dialog.Item(list);
  for (int r = 0; r < c.RowCount(); ++r) out.push_back(c.CellText(r, column));
  return out;
}

std::vector<std::string> MessagesTest::Boxes() {
  std::vector<std::string> out;
  for (const auto& b : ui::headless::MessageBoxes()) out.push_back(b.title + "|" + b.text);
  return out;
}

}  // namespace testing_support
