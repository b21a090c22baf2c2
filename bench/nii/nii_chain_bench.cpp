// The 45-hit search chain of TavrinRomateNII against the stand-in on
// loopback: SEARCH, two RETRIEVE pages, the SEARCHID of the first hit and
// two author exchanges per call. Reports the time of the whole chain and
// the exchanges per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "common/pieces.h"
#include "common/plugin_result.h"
#include "common/settings/settings_keys.h"
#include "common/settings/system_settings.h"
#include "platform/plugin/plugin.h"
#include "remote/nii/nii_files.h"
#include "standins/nii-server/launch.h"
#include "tests/support/temp_app_dir.h"

namespace {

namespace stdfs = std::filesystem;

// Only scales the counter, as nothing here counts the exchanges. It has to follow any change to
// the number of books or to the authors linked from the first one.
constexpr int kExchangesPerChain = 6;

// In C++20 a u8 literal is made of char8_t and does not convert to std::string; the cast keeps its
// UTF-8 bytes as they are.
std::string U8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }

void WriteCatalogue(const std::string& folder) {
  stdfs::create_directories(folder + "/BOOK");
  stdfs::create_directories(folder + "/NAME");
  for (int i = 1; i <= 45; ++i) {
    char id[16];
    // For i = 7 the id is BZ00000007. The same text names the file and fills its ID line.
    std::snprintf(id, sizeof id, "BZ%08d", i);
    std::ofstream out(folder + "/BOOK/" + id + ".txt", std::ios::binary);
    out << "_DBNAME_=BOOK\nID=" << id << "\n<TR>\nTRD=" << U8(u8"共通書名 第") << i << U8(u8"巻") << "\n</TR>\n"
        << "<PUB>\nPUBL=" << U8(u8"試験出版") << "\nPUBDT=2020\n</PUB>\n";
    // Only the first book links authors, which gives the chain its two author exchanges. These ids
    // must match the names of the NAME files written below.
    if (i == 1) out << "<AL>\nAID=DZ00000001\n</AL>\n<AL>\nAID=DZ00000002\n</AL>\n";
  }
  for (int a = 1; a <= 2; ++a) {
    std::ofstream out(folder + "/NAME/DZ0000000" + std::to_string(a) + ".txt", std::ios::binary);
    out << "_DBNAME_=NAME\nID=DZ0000000" << a << "\n<HDNG>\nHDNG=" << U8(u8"試験") << a << "\n</HDNG>\n";
  }
}

void BM_FortyFiveHitChain(benchmark::State& state) {
  testing_support::TempAppDir folder;   // removed at the end
  const std::string& base = folder.path();
  std::string app = base + "/app";
  for (const char* sub : {"Control", "Storage"}) stdfs::create_directories(app + "/" + sub);
  // The link brings in the built Execute folder, while the settings and the login are written to
  // this temporary folder and leave the built one as it was.
  stdfs::create_directory_symlink(std::string(TAVRIN_APP_DIR) + "/Execute", app + "/Execute");
  WriteCatalogue(base + "/catalogue");
  settings::SettingsValues v;
  v.Set(settings::key::LimiGetNo, "200");
  settings::WriteSystemSettings(app, v);
  // The handle is the same one the server is started with below; change both together.
  nii::WriteNiiLogin(app, nii::TodayStamp(), "K3F9Q2ZP1A");

  std::string error;
  auto server = niistandin::StartNiiServer(
      {"--catalogue", base + "/catalogue", "--port", "0", "--handle", "K3F9Q2ZP1A"}, &error);
  if (!server) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Every generated title contains the searched words, so all 45 books are hits.
  std::string argument = common::JoinPieces({app, "/catp", "127.0.0.1", std::to_string(server->port()), "SEARCH",
                                             "BOOK", "BOOK", "TITLEKEY=\"共通書名\"", "CCYYYYYYYYYYYY"});
  for (auto _ : state) {
    plugin::CallResult r = plugin::CallPlugin(app, "TavrinRomateNII", argument);
    // rfind from position 0 is a prefix test: the answer must begin with the count of 45, and what
    // follows it is not compared.
    if (r.status != plugin::Status::Ok || r.answer.rfind(common::DoneAnswer("--JZJL: 45"), 0) != 0) {
      state.SkipWithError("the chain did not answer the 45 hits");
      // Leaves the loop instead of returning, so that the server is still stopped below.
      break;
    }
    benchmark::DoNotOptimize(r.answer);
  }
  // Ten iterations, for example, count as 60 exchanges, divided by the elapsed time.
  state.counters["exchanges/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kExchangesPerChain), benchmark::Counter::kIsRate);
  server->Stop();
}
BENCHMARK(BM_FortyFiveHitChain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
