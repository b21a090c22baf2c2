// TavrinNewsRead from the built application folder against the stand-in
// project server, headless: the start-up fetch of 200 waiting messages (one
// request for the ids, then a SELECT and a DELETE for each), and the list of
// 2,000 News files. Prints the whole time per opening and the requests or
// files per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "common/pieces.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/headless/script.h"
#include "common/contracts/form_bodies.h"
#include "standins/project-server/launch.h"
#include "standins/project-server/store.h"
#include "tests/support/temp_app_dir.h"

namespace {

namespace hl = ui::headless;
// The same value goes into the inserted rows, the plug-in's argument and the News file names, so
// all three have to change together.
constexpr const char* kOwn = "0000001";

// The server and the store work on the same project.sqlite in the data folder. The folder is
// declared first and therefore destroyed last, after the destructor has stopped the server and the
// store has been closed. Either pointer can be null after construction, so a benchmark checks
// those it uses.
struct StandIn {
  testing_support::TempAppDir data;
  std::unique_ptr<standin::ServerProcess> server;
  std::unique_ptr<standin::Store> store;
  StandIn() {
    server = standin::ServerProcess::Start(standin::ProjectServerProgram(), {"--data", data.path(), "--port", "0"});
    store = standin::Store::Open(data.File("project.sqlite"));
  }
  ~StandIn() {
    if (server) server->Stop();
  }
};

std::string Argument(const testing_support::TempAppDir& app, const StandIn& standIn) {
  return common::JoinPieces({app.path(), "/q", "127.0.0.1", std::to_string(standIn.server->port()), kOwn, "0", "0", ""});
}

// Opens the dialog, lets the fetch run and closes it; the number of rows.
int OpenAndClose(const std::string& argument) {
  // Stays -1 if the script never reaches its counting step, which the callers then report as a
  // wrong count.
  int rows = -1;
  // The script has to be in place before the plug-in is called, because the call returns only
  // after the dialog has closed. That also keeps the reference to rows valid.
  hl::Start(hl::Script().Wait(200).Do([&](ui::Dialog& d) { rows = d.Item(1001).RowCount(); }).Close());
  plugin::CallPlugin(TAVRIN_APP_DIR, "TavrinNewsRead", argument);
  return rows;
}

void BM_FetchTwoHundredWaitingMessages(benchmark::State& state) {
  StandIn standIn;
  if (!standIn.server || !standIn.store) return state.SkipWithError("the stand-in did not start");
  constexpr int kMessages = 200;
  for (auto _ : state) {
    // A fetch deletes what it reads, so each opening needs 200 new rows. They are inserted with
    // the clock stopped, and the new application folder keeps anything an earlier opening left
    // from being counted.
    state.PauseTiming();
    testing_support::TempAppDir app;
    for (int i = 0; i < kMessages; ++i)
      standIn.store->Insert(requests::kNewsTable, {{"vekid", kOwn},
                                                   {"vekids", "S" + std::to_string(100000 + i)},
                                                   {"content", "message " + std::to_string(i) + "\x1E"}});
    std::string argument = Argument(app, standIn);
    state.ResumeTiming();
    if (OpenAndClose(argument) != kMessages) return state.SkipWithError("not every message was fetched");
  }
  // One request for the ids and two for each message: 1 + 2 * 200 = 401 per opening.
  state.counters["requests/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * (1 + 2 * kMessages),
                                                    benchmark::Counter::kIsRate);
}
// Real time, because much of the work happens in the server's process and would not show in this
// one's CPU time.
BENCHMARK(BM_FetchTwoHundredWaitingMessages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListTwoThousandNewsFiles(benchmark::State& state) {
  StandIn standIn;
  if (!standIn.server) return state.SkipWithError("the stand-in did not start");
  constexpr int kFiles = 2000;
  // Listing leaves the files in place, so one folder serves all openings; the row count checks
  // this each time.
  testing_support::TempAppDir app;
  for (int i = 0; i < kFiles; ++i) {
    char name[64];
    // For i = 7 the name is News0000001S000007, then 20260000000007, then fourteen zeros. The
    // ten-digit i makes every name unique, while i % 50 spreads them over fifty S numbers. Every
    // third file, from i = 0, ends in the other stamp. A name takes 50 characters, which fits the
    // buffer.
    std::snprintf(name, sizeof name, "News%sS%06d2026%010d%s.txt", kOwn, i % 50, i, i % 3 ? "00000000000000" : "20260101120000");
    app.Write(std::string("News/") + name, "一条留言的第一行，比预览更长一些，这样预览就会截断它并加上省略号。\r\n第二行\r\n");
  }
  std::string argument = Argument(app, standIn);
  for (auto _ : state)
    if (OpenAndClose(argument) != kFiles) return state.SkipWithError("not every file was listed");
  state.counters["files/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFiles, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListTwoThousandNewsFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
