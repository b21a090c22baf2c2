// The search command to the shown record, as the workspace runs it: the
// search-expression editor answered by a script, the NII client against the
// stand-in on loopback, the hit list filled, the first hit's record and its
// three authors converted by the real converters and loaded into the rows.
// Cases: 45 hits (three pages of briefs) and 200 hits (ten pages).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editors/TavrinKeyGBK/search_ids.h"
#include "platform/ui/headless/script.h"
#include "remote/nii/nii_files.h"
#include "standins/nii-server/launch.h"
#include "tests/support/temp_app_dir.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/workspace/search_pane.h"

namespace {

namespace stdfs = std::filesystem;
using namespace workstation;

constexpr const char* kHandle = "K3F9Q2ZP1A";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// n copies of a fixture book with three authors, each its own ID and title;
// the author records beside them.
void WriteCatalogue(const std::string& folder, int n) {
  const std::string fixtures = std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/nii";
  stdfs::create_directories(folder + "/BOOK");
  stdfs::copy(fixtures + "/NAME", folder + "/NAME", stdfs::copy_options::recursive);
  std::string book = ReadFile(fixtures + "/BOOK/BA40226613.txt");
  for (int i = 1; i <= n; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "BZ%08d", i);
    std::string text = book;
    text.replace(text.find("ID=BA40226613"), 13, std::string("ID=") + id);
    size_t trd = text.find("TRD=") + 4;
    text.insert(trd, "Bench " + std::to_string(i) + " ");
    std::ofstream(folder + "/BOOK/" + id + ".txt", std::ios::binary) << text;
  }
}

// The main dialog's controls that the search pane fills.
class SearchDialog : public ui::Dialog {
 public:
  SearchDialog() : ui::Dialog("CMainDialog", "bench", ui::Rect{0, 0, 1000, 630}) {
    using ui::Kind;
    for (int id : {IDC_BIB_FIELDS, IDC_AUTH_FIELDS}) {
      ui::Control& list = Add(Kind::ListView, id, ui::Rect{}, "", ui::kNoHeader);
      for (int c = 0; c < 3; ++c) list.InsertColumn(-1, ui::Column{"", 100});
    }
    for (int id : {IDC_BIB_WARNINGS, IDC_CLASS_NUMBER}) Add(Kind::Edit, id, ui::Rect{});
    for (int id : {IDC_CLASS_EDITION, IDC_TAG686, IDC_LOAN_MODE}) Add(Kind::ComboBox, id, ui::Rect{}, "", ui::kDropDown);
    for (int id : {IDC_HIT_COUNT, IDC_PANE_STATEMENT, IDC_PANE_STATE, IDC_PANE_PROGRESS}) Add(Kind::Static, id, ui::Rect{});
    Add(Kind::Tab, IDC_TAB, ui::Rect{});
    ui::Control& hits = Add(Kind::ListView, IDC_HITS, ui::Rect{});
    for (int c = 0; c < 5; ++c) hits.InsertColumn(-1, ui::Column{"", 100});
    ui::Control& authors = Add(Kind::ListView, IDC_AUTHORS, ui::Rect{});
    for (int c = 0; c < 2; ++c) authors.InsertColumn(-1, ui::Column{"", 100});
  }
};

void SearchToRecord(benchmark::State& state) {
  const int hits = static_cast<int>(state.range(0));
  // The delivered folder (settings, lists, an empty search history) with
  // the built plug-ins; removed at the end.
  testing_support::TempAppDir folder(true);
  const std::string& app = folder.path();
  nii::WriteNiiLogin(app, nii::TodayStamp(), kHandle);
  WriteCatalogue(folder.File("catalogue"), hits);
  std::string error;
  auto server = niistandin::StartNiiServer({"--catalogue", folder.File("catalogue"), "--port", "0", "--handle", kHandle}, &error);
  if (!server) return state.SkipWithError(error.c_str());

  SearchDialog dialog;
  MainState ms;
  ms.folder = common::AppFolder(app);
  ms.nii = {"/catp", "127.0.0.1", std::to_string(server->port())};
  ms.login.userFlags = "SPYYYYYYYYYYYN";
  ms.settings.clasVerSE = "5";
  ms.commands.SetUserFlags(ms.login.userFlags);
  ms.commands.EnterWithRights();
  ms.commands.HandleReady();
  auto none = [] {};
  RecordDocuments records(dialog, ms.bytesPerRow);
  SearchPane pane(dialog, ms, records, WorkspaceHooks{none, none, [&] { ms.commands.ResetCommandStates(); }, none});
  for (auto _ : state) {
    ui::headless::Start(ui::headless::Script()
                            .Expect("CSearchExpressionDialog")
                            .Type(keygbk::IDC_TERM1, "Bench")
                            .Click(ui::IDOK));
    pane.OnSearchNii();
    if (dialog.Item(IDC_HITS).RowCount() != hits || dialog.Item(IDC_BIB_FIELDS).RowCount() < 10 ||
        dialog.Item(IDC_AUTHORS).RowCount() != 3) {
      std::string why = "the record was not shown: " + std::to_string(dialog.Item(IDC_HITS).RowCount()) + " hits, " +
                        std::to_string(dialog.Item(IDC_AUTHORS).RowCount()) + " authors; " +
                        ui::headless::LastFailure();
      for (const auto& box : ui::headless::MessageBoxes()) why += " [" + box.title + ": " + box.text + "]";
      state.SkipWithError(why.c_str());
      break;
    }
  }
  server->Stop();
}
BENCHMARK(SearchToRecord)->Arg(45)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
