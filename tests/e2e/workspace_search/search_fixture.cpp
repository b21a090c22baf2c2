/*
 * Prepares the servers and settings for the search tests, and gives them the script steps and
 * readers they share. A test starts the servers, changes settings if it needs to, and then builds
 * a script that begins with the search steps. The log and list readers turn what the run left into
 * plain strings that can be compared.
 */
#include "tests/e2e/workspace_search/search_fixture.h"

#include <filesystem>

#include "standins/nii-server/launch.h"

namespace e2e {

namespace stdfs = std::filesystem;

void SearchTest::SetUp() {
  WorkspaceTest::SetUp();
  SeedAccount();
}

void SearchTest::StartWithDemoRecords(std::vector<std::string> niiArgs) {
  std::string merged = app_.File("server-data/catalogue");
  for (const std::string& part : {niistandin::FixtureCatalogue(), std::string(TAVRIN_SOURCE_DIR) + "/standins/demo-catalogue"})
    for (const auto& db : stdfs::directory_iterator(part)) {
      // Both sources may hold the same database: an existing folder is accepted here, but copying
      // a file whose name is already there throws.
      stdfs::create_directories(merged + "/" + db.path().filename().string());
      for (const auto& file : stdfs::directory_iterator(db.path()))
        stdfs::copy_file(file.path(), merged + "/" + db.path().filename().string() + "/" + file.path().filename().string());
    }
  // The last --catalogue counts.
  niiArgs.insert(niiArgs.begin(), {"--catalogue", merged});
  StartServers("none", {}, niiArgs);
}

// Appends to the caller's script and returns that same script, so further steps can be chained and
// act on the main dialog.
hl::Script& SearchTest::Search(hl::Script& script, const std::string& term, const std::string& database) {
  script.Command(workstation::ID_SEARCH_NII).Expect("CSearchExpressionDialog");
  if (!database.empty()) script.PickText(keygbk::IDC_DATABASE, database);
  return script.Type(keygbk::IDC_TERM1, term).Click(ui::IDOK).Expect("CMainDialog");
}

void SearchTest::SetSetting(const std::string& key, const std::string& value) {
  std::string text = app_.Read("Control/System.txt");
  // The tab keeps a key from matching a longer key that starts with it.
  size_t at = text.find(key + "\t");
  ASSERT_NE(std::string::npos, at) << key;
  size_t end = text.find_first_of("\r\n", at);
  text.replace(at, end - at, key + "\t" + value);
  app_.Write("Control/System.txt", text);
}

std::vector<std::string> SearchTest::IdSearches() const {
  std::vector<std::string> out;
  for (const std::string& line : NiiLog())
    if (line.find("\tID=\"") != std::string::npos && line.find("\tNAME\t") == std::string::npos) out.push_back(line);
  return out;
}

std::vector<std::string> SearchTest::Column(const ui::Control& list, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < list.RowCount(); ++r) out.push_back(list.CellText(r, column));
  return out;
}

// Rows with a blank tag are left out, so an index into the result is not a row number.
std::vector<std::string> SearchTest::Tags(const ui::Control& list) {
  std::vector<std::string> out;
  for (int r = 0; r < list.RowCount(); ++r)
    if (!list.CellText(r, 0).empty()) out.push_back(list.CellText(r, 0));
  return out;
}

}  // namespace e2e
