// Round trips of TavrinRomate against the stand-in project server on
// loopback: each call loads the library, runs one exchange and frees it.
// Prints the time per call and the calls per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "common/contracts/romate_call.h"
#include "common/plugin_result.h"
#include "platform/plugin/plugin.h"
#include "remote/frame/http_post.h"
#include "remote/frame/request_round.h"
#include "common/contracts/form_bodies.h"
#include "standins/project-server/launch.h"
#include "standins/project-server/store.h"

namespace {

// Each benchmark makes its own StandIn, so the two share neither a server nor a database.
struct StandIn {
  std::filesystem::path data;
  std::unique_ptr<standin::ServerProcess> server;

  StandIn() {
    std::random_device random;
    // The random number keeps the folders of two runs at the same time apart.
    data = std::filesystem::temp_directory_path() / ("romate-bench-" + std::to_string(random()));
    std::filesystem::create_directories(data);
    {
      // The inner block closes the store before the server starts, so the server finds the rows
      // written and no second connection open from here.
      auto store = standin::Store::Open((data / "project.sqlite").string());
      // Makes user0 to user99, all with the content "c". The benchmarks ask for user42, so the
      // range has to include it, and the expected answer "c\n" depends on this content.
      for (int i = 0; i < 100; ++i)
        store->Insert(requests::kUserTable, {{"username", "user" + std::to_string(i)}, {"content", "c"}});
    }
    server = standin::ServerProcess::Start(standin::ProjectServerProgram(), {"--data", data.string(), "--port", "0"});
  }
  ~StandIn() {
    // The server has to stop before its data folder is deleted from under it.
    if (server) server->Stop();
    std::filesystem::remove_all(data);
  }
};

void BM_RomateCallWithLibraryLoad(benchmark::State& state) {
  StandIn standIn;
  if (!standIn.server) {
    state.SkipWithError("the stand-in did not start");
    return;
  }
  // Built once, outside the timed loop, as the argument is the same for each call.
  std::string argument = contracts::RomateArgument({TAVRIN_APP_DIR, "/q.php", "127.0.0.1", std::to_string(standIn.server->port())},
                                requests::SelectUserContent("user42"));
  for (auto _ : state) {
    plugin::CallResult result = plugin::CallPlugin(TAVRIN_APP_DIR, "TavrinRomate", argument);
    // Comparing the whole answer keeps a quick failure from being timed as a successful round
    // trip.
    if (result.answer != common::DoneAnswer("c\n")) {
      state.SkipWithError("unexpected answer");
      break;
    }
  }
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time counts the waiting for the server, which CPU time would leave out.
BENCHMARK(BM_RomateCallWithLibraryLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same exchange without the plug-in around it, for comparison.
void BM_RequestRoundAlone(benchmark::State& state) {
  StandIn standIn;
  if (!standIn.server) {
    state.SkipWithError("the stand-in did not start");
    return;
  }
  std::string port = std::to_string(standIn.server->port());
  // The request text is also made before the loop, so only the exchange is timed. Set beside the
  // benchmark above, the difference is the library load and the plug-in's own handling of argument
  // and answer. The reply is not compared here, only kept from being optimized away.
  std::string text = frame::BuildFormPost("/q.php", "127.0.0.1", port, requests::SelectUserContent("user42"));
  for (auto _ : state) {
    frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", standIn.server->port(), text);
    benchmark::DoNotOptimize(outcome.reply.data());
  }
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RequestRoundAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
