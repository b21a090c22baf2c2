// The main program logged in and in the workspace, against both stand-ins
// and the real plug-ins: search-expression editor, NII client, converters.
#pragma once

#include <string>
#include <vector>

#include "editors/TavrinKeyGBK/search_ids.h"
#include "tests/e2e/workspace/workspace_fixture.h"

namespace e2e {

namespace hl = ui::headless;

class SearchTest : public WorkspaceTest {
 protected:
  void SetUp() override;

  // The stand-ins, the NII one over the test records with the demo's added
  // (a set of 24 volumes, a serial with two authors).
  void StartWithDemoRecords(std::vector<std::string> niiArgs = {});
  // The search command, the editor's first term typed (on database "BOOK"
  // and the title key unless another database is picked) and "检索".
  static hl::Script& Search(hl::Script& script, const std::string& term, const std::string& database = {});
  // A System.txt value replaced.
  void SetSetting(const std::string& key, const std::string& value);
  // The NII log lines of searches by record ID in the record databases.
  std::vector<std::string> IdSearches() const;

 public:
  static std::vector<std::string> Column(const ui::Control& list, int column);
  static std::vector<std::string> Tags(const ui::Control& list);
  static workstation::CMainDialog& Main(ui::Dialog& d) { return static_cast<workstation::CMainDialog&>(d); }
};

}  // namespace e2e
