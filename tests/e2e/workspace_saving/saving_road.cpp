/*
 * Takes a test from an empty program directory to a record on screen: seeds one account, starts
 * the project and NII servers, and writes the script steps for log-in and search. The void helpers
 * assert, and a failed assertion ends only the helper, so a caller goes on unless it checks. The
 * script helpers only build steps; nothing happens until a test runs the script.
 */
#include "tests/e2e/workspace_saving/saving_road.h"

#include "common/pieces.h"
#include "common/plugin_result.h"
#include "editors/TavrinKeyGBK/search_ids.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_rows.h"

namespace e2e {

namespace hl = ui::headless;
using namespace workstation;

// The content must hold the plain location list, because replace throws std::out_of_range when
// find returns npos.
void SavingRoadTest::SeedAccount(const std::string& flags) {
  std::string content = Content("secret1", flags, "20991231", kVekid);
  size_t at = content.find("书库/阅览室");
  content.replace(at, std::string("书库/阅览室").size(), "(1)书库/(2)阅览室");
  ASSERT_TRUE(Seed({"user", "wang", content}));
  // The server's tables and the local Vers files get the same stamp, so neither side looks newer
  // than the other.
  ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
  ASSERT_TRUE(Seed({"stamp", "User", "20260101000000"}));
  app_.Write("Vers/Update-File.txt", "20260101000000\n");
  app_.Write("Vers/Update-User.txt", "20260101000000\n");
}

void SavingRoadTest::StartServers(std::vector<std::string> niiArgs, std::vector<std::string> projectArgs) {
  std::string error;
  std::vector<std::string> args = {"--data", data_, "--port", "0"};
  args.insert(args.end(), projectArgs.begin(), projectArgs.end());
  server_ = standin::ServerProcess::Start(standin::ProjectServerProgram(), args, &error);
  ASSERT_TRUE(server_) << error;
  niiLog_ = app_.File("server-data/nii.log");
  // One handle for every server of a test: the day's handle file outlives a restart.
  std::vector<std::string> nii = {"--catalogue", niistandin::FixtureCatalogue(), "--port", "0", "--log", niiLog_,
                                  "--handle", "HANDLE0001"};
  // The caller's switches go behind the defaults. The configuration is written last, once both
  // servers are up.
  nii.insert(nii.end(), niiArgs.begin(), niiArgs.end());
  nii_ = niistandin::StartNiiServer(nii, &error);
  ASSERT_TRUE(nii_) << error;
  WriteServerConfig();
}

void SavingRoadTest::SetSetting(const std::string& key, const std::string& value) {
  std::string text = app_.Read("Control/System.txt");
  size_t at = text.find(key + "\t");
  ASSERT_NE(std::string::npos, at) << key;
  size_t end = text.find_first_of("\r\n", at);
  // On a last line without a line end, end is npos and replace runs to the end of the text.
  // Setting LimiGetNo to 20 leaves "LimiGetNo", a tab and "20", with the old line end kept.
  text.replace(at, end - at, key + "\t" + value);
  app_.Write("Control/System.txt", text);
}

std::string SavingRoadTest::WorkspaceCaption(const std::string& flags) {
  std::string caption = std::string(CMainDialog::ProductCaption()) + "用户：王小明(某某大学图书馆)  馆藏地点：(1)书库";
  // The size test lets shorter flags through without the suffix: "YYN" gets it, "YY" does not.
  if (flags.size() > 2 && flags[2] == 'N') caption += "  (培训)";
  return caption;
}

hl::Script& SavingRoadTest::Search(hl::Script& script, const std::string& title) {
  return script.Command(ID_SEARCH_NII)
      .Expect("CSearchExpressionDialog")
      .Type(keygbk::IDC_TERM1, title)
      .Click(ui::IDOK)
      .Expect("CMainDialog");
}

hl::Script SavingRoadTest::LogInAndSearch(const std::string& flags, const std::string& title) {
  hl::Script script;
  script.Expect("CMainDialog")
      .Type(IDC_USERNAME, "wang")
      .Type(IDC_PASSWORD, "secret1")
      .Click(IDC_LOGIN)
      .Expect(WorkspaceCaption(flags));
  // Search returns a reference to the local script, so the return copies it before the local goes.
  return Search(script, title);
}

std::vector<catalog::RecordRow> SavingRoadTest::Rows(ui::Dialog& dialog, int list) {
  return (list == IDC_AUTH_FIELDS ? ShownRecords(dialog).auth : ShownRecords(dialog).bib).rows();
}

std::vector<std::string> SavingRoadTest::RecordLog() {
  common::PluginResult r = common::ParsePluginResult(
      Ask(std::string("ways=SELECT&table=TavrinNiiID&ntaga=content&ntagb=&ntagc=&iftagn=vekid&iftagc=") + kVekid +
          "&begini=0&limiti=50"));
  EXPECT_TRUE(r.ok) << r.text;
  // An empty answer returns here, so no stored record means no entries, whatever the split makes
  // of an empty text.
  if (r.text.empty()) return {};
  return common::SplitPieces(r.text, "\n");
}

std::vector<std::string> SavingRoadTest::BoxTitles() const {
  std::vector<std::string> out;
  for (const auto& b : ui::headless::MessageBoxes()) out.push_back(b.title);
  return out;
}

}  // namespace e2e
