// Speed of the three converter plug-ins on the catalogue's records, of the
// serial converter as records grow (by size and by copies of their groups),
// and of a whole plug-in call (load, convert, free) headless, from a worker
// thread and on the desktop backend. Memory is reported as counters: the
// answer's size and the peak resident size of the process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/convert/record_generator.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/wx/install.h"

namespace {

// The built application folder, or another one named by TAVRIN_BENCH_APP_DIR
// (to measure an older build of the plug-ins beside this one).
const std::string kApp = [] {
  const char* other = std::getenv("TAVRIN_BENCH_APP_DIR");
  return std::string(other && *other ? other : TAVRIN_APP_DIR);
}();

// A line of /proc/self/status in kB ("VmHWM", "VmRSS").
double StatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1));
  }
  return 0;
}

std::unique_ptr<plugin::Library> LoadOrSkip(benchmark::State& st, const std::string& name) {
  std::string detail;
  auto library = plugin::Library::Load(kApp, name, &detail);
  if (!library) st.SkipWithError(("cannot load " + name + ": " + detail).c_str());
  return library;
}

// Converts the arguments in turn with the plug-in loaded once.
void ConvertCycling(benchmark::State& st, const std::string& name,
                    const std::vector<std::string>& arguments) {
  auto library = LoadOrSkip(st, name);
  if (!library) return;
  size_t i = 0, bytes = 0, answerBytes = 0;
  for (auto _ : st) {
    const std::string& argument = arguments[i++ % arguments.size()];
    plugin::CallResult r = library->CallDialog(argument);
    bytes += argument.size();
    answerBytes += r.answer.size();
    benchmark::DoNotOptimize(r.answer);
  }
  st.SetBytesProcessed(static_cast<int64_t>(bytes));
  st.counters["records/s"] =
      benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
  st.counters["answer_B"] = static_cast<double>(answerBytes) / static_cast<double>(st.iterations());
}

std::vector<std::string> Arguments(const std::vector<std::string>& records) {
  std::vector<std::string> out;
  for (const std::string& r : records) out.push_back(bench_records::ConverterArgument(kApp, r));
  return out;
}

// Registered first, so the peak resident size is this case's: 400 bare
// <PUB> items and one item of 1 MB.
void BM_UnclosedGroups(benchmark::State& st) {
  const std::string argument = bench_records::ConverterArgument(
      kApp, bench_records::UnclosedGroups(static_cast<int>(st.range(0)), 1 << 20));
  ConvertCycling(st, "TavrinTransSeries", {argument});
  st.counters["input_MB"] = static_cast<double>(argument.size()) / (1 << 20);
  st.counters["peak_MB"] = StatusKb("VmHWM") / 1024;
}
BENCHMARK(BM_UnclosedGroups)->Arg(400)->Unit(benchmark::kMillisecond);

// The shapes fuzzing found slow, at n and 2n: the time per record doubles
// with the record, no faster.
void BadShape(benchmark::State& st, const std::string& plugin, const std::string& shape) {
  ConvertCycling(st, plugin,
                 {bench_records::ConverterArgument(
                     kApp, bench_records::RepeatedShape(shape, static_cast<int>(st.range(0))))});
}
void BM_BareAuthorGroups(benchmark::State& st) { BadShape(st, "TavrinTransSeries", "AL"); }
BENCHMARK(BM_BareAuthorGroups)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);
void BM_RepeatedPhysicalGroups(benchmark::State& st) { BadShape(st, "TavrinTransBooks", "PHYS"); }
BENCHMARK(BM_RepeatedPhysicalGroups)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);
void BM_LongLanguageItem(benchmark::State& st) { BadShape(st, "TavrinTransBooks", "TXTL"); }
BENCHMARK(BM_LongLanguageItem)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
void BM_LongTitleStatement(benchmark::State& st) { BadShape(st, "TavrinTransBooks", "TRD"); }
BENCHMARK(BM_LongTitleStatement)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
void BM_ManyTitleParts(benchmark::State& st) { BadShape(st, "TavrinTransBooks", "TRD;"); }
BENCHMARK(BM_ManyTitleParts)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
void BM_BareSeeFromGroups(benchmark::State& st) { BadShape(st, "TavrinTransAuthor", "SF"); }
BENCHMARK(BM_BareSeeFromGroups)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_Books(benchmark::State& st) {
  ConvertCycling(st, "TavrinTransBooks", Arguments(bench_records::FixtureRecords("BOOK")));
}
BENCHMARK(BM_Books)->Unit(benchmark::kMicrosecond);

void BM_Series(benchmark::State& st) {
  ConvertCycling(st, "TavrinTransSeries", Arguments(bench_records::FixtureRecords("SERIAL")));
}
BENCHMARK(BM_Series)->Unit(benchmark::kMicrosecond);

void BM_Author(benchmark::State& st) {
  ConvertCycling(st, "TavrinTransAuthor", Arguments(bench_records::FixtureRecords("NAME")));
}
BENCHMARK(BM_Author)->Unit(benchmark::kMicrosecond);

// Per-record time as the record doubles in size: 1 ... 32 kB.
void BM_SeriesBySize(benchmark::State& st) {
  ConvertCycling(st, "TavrinTransSeries",
                 {bench_records::ConverterArgument(
                     kApp, bench_records::SerialOfSize(static_cast<size_t>(st.range(0))))});
}
BENCHMARK(BM_SeriesBySize)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 32 << 10)
    ->Unit(benchmark::kMicrosecond);

// A record with n copies of its <SH>, <AL>, <PUB> groups and NOTE= items.
void BM_SeriesByCopies(benchmark::State& st) {
  ConvertCycling(st, "TavrinTransSeries",
                 {bench_records::ConverterArgument(
                     kApp, bench_records::SerialWithCopies(static_cast<int>(st.range(0))))});
}
BENCHMARK(BM_SeriesByCopies)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One call as the main program makes it: load, convert, free.
void WholeCalls(benchmark::State& st, const std::string& argument) {
  for (auto _ : st) {
    plugin::CallResult r = plugin::CallPlugin(kApp, "TavrinTransSeries", argument);
    if (r.status != plugin::Status::Ok) {
      st.SkipWithError(("plug-in call failed: " + r.detail).c_str());
      break;
    }
    benchmark::DoNotOptimize(r.answer);
  }
  st.counters["rss_MB"] = StatusKb("VmRSS") / 1024;
}

std::string FixtureSerialArgument() {
  return bench_records::ConverterArgument(kApp, bench_records::FixtureRecords("SERIAL").front());
}

void BM_WholeCall(benchmark::State& st) { WholeCalls(st, FixtureSerialArgument()); }
BENCHMARK(BM_WholeCall)->Unit(benchmark::kMicrosecond);

// 200,000 whole calls: the resident size stays flat.
BENCHMARK(BM_WholeCall)
    ->Name("BM_WholeCall/flat")
    ->Iterations(200000)
    ->Unit(benchmark::kMicrosecond);

// The monographs loaded for each record: the subject lists are read anew
// every time, as the main program's calls read them.
void BM_WholeCallBooks(benchmark::State& st) {
  const std::vector<std::string> arguments = Arguments(bench_records::FixtureRecords("BOOK"));
  size_t i = 0;
  for (auto _ : st) {
    plugin::CallResult r =
        plugin::CallPlugin(kApp, "TavrinTransBooks", arguments[i++ % arguments.size()]);
    if (r.status != plugin::Status::Ok) {
      st.SkipWithError(("plug-in call failed: " + r.detail).c_str());
      break;
    }
    benchmark::DoNotOptimize(r.answer);
  }
}
BENCHMARK(BM_WholeCallBooks)->Unit(benchmark::kMicrosecond);

void BM_WholeCallFromWorker(benchmark::State& st) {
  const std::string argument = FixtureSerialArgument();
  std::thread worker([&] { WholeCalls(st, argument); });
  worker.join();
}
BENCHMARK(BM_WholeCallFromWorker)->Unit(benchmark::kMicrosecond);

// The desktop backend: needs a display (run under xvfb-run).
void BM_WholeCallDesktop(benchmark::State& st) {
  static bool installed = [] {
    if (!ui::wx_backend::DisplayAvailable()) return false;
    int argc = 1;
    static char name[] = "converters_bench";
    static char* argv[] = {name, nullptr};
    return ui::wx_backend::Install(argc, argv, kApp);
  }();
  if (!installed) {
    st.SkipWithError("no display for the desktop backend");
    return;
  }
  WholeCalls(st, FixtureSerialArgument());
}
BENCHMARK(BM_WholeCallDesktop)->Unit(benchmark::kMicrosecond);

void BM_WholeCallDesktopFromWorker(benchmark::State& st) {
  if (!ui::wx_backend::DisplayAvailable()) {
    st.SkipWithError("no display for the desktop backend");
    return;
  }
  // The desktop backend was installed by the case before.
  const std::string argument = FixtureSerialArgument();
  std::thread worker([&] { WholeCalls(st, argument); });
  worker.join();
}
BENCHMARK(BM_WholeCallDesktopFromWorker)->Unit(benchmark::kMicrosecond);

}  // namespace
