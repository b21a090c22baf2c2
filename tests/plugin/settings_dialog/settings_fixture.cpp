/*
 * Drives the TavrinSystem dialog with a headless script and reads back what it left in
 * Control/System.txt and in the server's table. A test writes its settings first, builds a script
 * with Page and Settle, and hands it to Run, which starts the script, calls the plug-in and checks
 * that no step failed or was left over. SetUp has the layout and the server ready before that,
 * since the call needs the server's port.
 */
#include "tests/plugin/settings_dialog/settings_fixture.h"

#include <fstream>
#include <sstream>

#include "common/pieces.h"
#include "common/settings/proxy_password.h"
#include "platform/plugin/plugin.h"
#include "common/contracts/form_bodies.h"

namespace settings_test {

void SettingsTest::SetUp() {
  CopyDeliveredLayout(app);
  StartServer();
}

void CopyDeliveredLayout(const testing_support::TempAppDir& app) {
  std::ifstream in(testing_support::BuiltAppDir() + "/Control/Screen.CFG", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A missing built file leaves bytes empty; without this check it would show up only later, as an
  // unexpected message box.
  ASSERT_FALSE(bytes.str().empty());
  app.Write("Control/Screen.CFG", bytes.str());
}

settings::SettingsValues SettingsTest::TypicalValues(const std::string& saveValid) {
  settings::SettingsValues v;
  const std::pair<const char*, std::string> texts[] = {
      {"ScreenSiz", "1"}, {"EditKeyNo", "30"}, {"LimiGetNo", "50"},
      {"LocaTotal", "总馆/分馆"}, {"LocaSelec", "分馆"}, {"SaveValid", saveValid},
      {"SaveDBSsm", "/data/terlabm.mdb"}, {"SaveISOsm", "/data/jpmarcsm.iso"}, {"SaveISOgf", "/data/jpmarcgf.iso"},
      {"InitDatab", "BOOK#_BOOK_BOOK"}, {"InitWaysF", "题名#_TITLEKEY="}, {"InitLogiA", "AND"},
      {"InitLogiB", "OR"}, {"InitLogiC", "AND-NOT"}, {"InitWaysA", "ISBN#_ISBNKEY="},
      {"InitWaysB", "作者#_AUTHKEY="}, {"InitWaysC", "出版社#_PUBLKEY="}, {"ProxUseIS", "FALSE"},
      {"ProxyHost", "10.0.0.1"}, {"ProxyPort", "8080"}, {"ProxUserI", "FALSE"}, {"ProxyUser", "proxy"},
      {"CtrlTBKIs", "FALSE"}, {"CtrlTagBK", "001"}, {"CtrlTSEIs", "FALSE"}, {"CtrlTagSE", "001"},
      {"ClasTagIs", "TRUE"}, {"ClassiTag", "690"}, {"ClasSubTa", "a"}, {"ClasVerTO", "C4/C5"},
      {"ClasVerSE", "C4"}, {"HoldUseIS", "TRUE"}, {"HoldBKTag", "905"}, {"HoldBKSub", "a"},
      {"HoldUnitC", "TL01"}, {"HoldInitS", "@aTL01"}, {"LoanUnitC", "TL01"}, {"LoanSelec", "返回式#_1"},
      {"NiiCValid", "1"}, {"NiiCCNTag", "690"}, {"NiiCCNSub", "a"}, {"NiiCNDTag", "692"}, {"NiiCNDSub", "a"}};
  for (const auto& [k, value] : texts) v.Set(k, value);
  // Sealed with this test's own application folder, the path the plug-in is also given, so the
  // dialog can show pw1.
  v.Set("ProxPassw", settings::ProtectProxyPassword(app.path(), "pw1").value_or(""));
  return v;
}

void SettingsTest::WriteSettings(const settings::SettingsValues& values) {
  ASSERT_TRUE(settings::WriteSystemSettings(app.path(), values));
}

settings::SettingsFile SettingsTest::ReadBack() {
  auto file = settings::ReadSystemSettings(app.path());
  // ASSERT needs a void function, so a failed read is recorded here and an empty SettingsFile goes
  // back.
  EXPECT_TRUE(file.has_value());
  return file.value_or(settings::SettingsFile{});
}

std::string SettingsTest::Argument9(const std::string& flags) const {
  return common::JoinPieces({app.path(), "/tavrin/query.php", "127.0.0.1", std::to_string(server->port()), kVekid,
                             "总馆/分馆", flags, "0", "N"});
}

std::string SettingsTest::Run(hl::Script script, const std::string& flags) {
  // The script has to be in place before the call, because the dialog opens and closes inside
  // CallPlugin.
  hl::Start(std::move(script));
  plugin::CallResult r = plugin::CallPlugin(testing_support::BuiltAppDir(), "TavrinSystem", Argument9(flags));
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  // Leftover steps mean the dialog closed early, which the answer alone would not show.
  EXPECT_TRUE(hl::PendingSteps().empty());
  return r.answer;
}

std::vector<std::string> SettingsTest::ServerRows() {
  auto answer = Tables().Select(requests::kSystemTable, {"content"}, "vekid", kVekid, 0, -1);
  EXPECT_TRUE(answer.ok) << answer.error;
  return answer.rows;
}

hl::Script& Page(hl::Script& s, int page) { return s.SelectTab(1002, page); }
// The watch updates Save after a delay. Without the wait, a step could still find Save in its old
// state.
hl::Script& Settle(hl::Script& s) { return s.Wait(150); }

}  // namespace settings_test
