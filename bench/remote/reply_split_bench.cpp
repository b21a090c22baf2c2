// Unwrapping a project-server reply of many rows and reading the plug-in's
// answer into rows, at 1,000, 10,000 and 100,000 rows: both are one pass over
// the text, so the time per row stays flat as the rows grow (the reported
// complexity is linear, "O(N)").
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/pieces.h"
#include "common/plugin_result.h"
#include "remote/project/unwrap_server_reply.h"

namespace {

// A reply as the server writes it: the marker lines, then one user row per
// line, with GBK text and "〓" columns.
std::string ServerReply(int rows) {
  std::string reply = "HTTP/1.1 200 OK\r\n\r\n@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\n";
  for (int i = 0; i < rows; ++i) {
    reply += "user" + std::to_string(i);
    reply += "\xA1\xFE\xCD\xF5\xD0\xA1\xC3\xF7\xA1\xFE";   // 〓王小明〓
    reply += "2026-01-01 08:00:00\n";
  }
  return reply;
}

void BM_UnwrapServerReply(benchmark::State& state) {
  const std::string reply = ServerReply(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(romate::UnwrapServerReply(reply));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}
BENCHMARK(BM_UnwrapServerReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ParsePluginResultRows(benchmark::State& state) {
  const std::string answer = romate::UnwrapServerReply(ServerReply(static_cast<int>(state.range(0))));
  std::vector<std::string> rows;
  for (auto _ : state) {
    common::ParsePluginResultRows(answer, rows);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParsePluginResultRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ParsePluginResult(benchmark::State& state) {
  const std::string answer = romate::UnwrapServerReply(ServerReply(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(common::ParsePluginResult(answer));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParsePluginResult)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
