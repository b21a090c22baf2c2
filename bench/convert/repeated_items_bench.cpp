// Instructions per record on the catalogue's records, and per converter
// call for every kind of item a record can repeat, at 100 and 1,000 copies (counted by callgrind, which does not move
// with the machine's load), and the time of one call on a record that fills
// the NII reply's 32 MB with copies of that kind.
//
// Run without arguments it runs itself under
// `valgrind --tool=callgrind --collect-atstart=no` to count, then times the
// full records itself, and prints one table. TAVRIN_BENCH_APP_DIR points it
// at another build's application folder; TAVRIN_BENCH_NO_FULL=1 leaves the
// 32 MB records out; TAVRIN_BENCH_KIND=TRD prints the rows of that kind only.
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/convert/record_generator.h"
#include "bench/convert/repeated_kinds.h"
#include "platform/plugin/plugin.h"
#include "platform/profiling/instruction_count.h"

namespace {

constexpr size_t kReplyCap = 32u << 20;
constexpr int kSizes[] = {100, 1000};

const std::string kApp = [] {
  const char* other = std::getenv("TAVRIN_BENCH_APP_DIR");
  return std::string(other && *other ? other : TAVRIN_APP_DIR);
}();

std::string Label(const bench_records::RepeatedKind& kind, int n) {
  return std::string(kind.plugin) + " " + std::string(kind.name) + " " + std::to_string(n);
}

class Plugins {
 public:
  const plugin::Library& Get(std::string_view name) {
    auto& library = loaded_[std::string(name)];
    if (!library) library = plugin::Library::Load(kApp, std::string(name));
    if (!library) {
      std::cerr << "cannot load " << name << " from " << kApp << "\n";
      std::exit(1);
    }
    return *library;
  }

 private:
  std::map<std::string, std::unique_ptr<plugin::Library>> loaded_;
};

// Under callgrind: each measured call is collected alone and dumped under
// its label; a call before it has the plug-in's lists read and its code
// paged in.
struct Catalogue {
  const char* plugin;
  const char* kind;
};
constexpr Catalogue kCatalogue[] = {
    {"TavrinTransBooks", "BOOK"}, {"TavrinTransSeries", "SERIAL"}, {"TavrinTransAuthor", "NAME"}};

std::string CatalogueLabel(const Catalogue& c) { return std::string("catalogue ") + c.plugin; }

int Count() {
  Plugins plugins;
  // The catalogue's records, each converted once, after a round that has
  // the lists read.
  for (const Catalogue& c : kCatalogue) {
    const plugin::Library& library = plugins.Get(c.plugin);
    std::vector<std::string> arguments;
    for (const std::string& r : bench_records::FixtureRecords(c.kind))
      arguments.push_back(bench_records::ConverterArgument(kApp, r));
    for (const std::string& a : arguments) library.CallDialog(a);
    profiling::ToggleInstructionCount();
    for (const std::string& a : arguments) library.CallDialog(a);
    profiling::ToggleInstructionCount();
    profiling::DumpInstructionCount(CatalogueLabel(c) + " " + std::to_string(arguments.size()));
  }
  for (const bench_records::RepeatedKind& kind : bench_records::RepeatedKinds()) {
    const plugin::Library& library = plugins.Get(kind.plugin);
    for (int n : kSizes) {
      const std::string argument =
          bench_records::ConverterArgument(kApp, bench_records::RecordRepeating(kind, n));
      library.CallDialog(argument);
      profiling::ToggleInstructionCount();
      plugin::CallResult r = library.CallDialog(argument);
      profiling::ToggleInstructionCount();
      profiling::DumpInstructionCount(Label(kind, n));
      if (r.answer.rfind("$QRN$C=", 0) != 0) std::cerr << Label(kind, n) << ": no record\n";
    }
  }
  return 0;
}

// Milliseconds of one call on a record of copies of kind that fills the cap.
double FullReplyMilliseconds(Plugins& plugins, const bench_records::RepeatedKind& kind,
                             int* copies) {
  *copies = bench_records::CopiesWithin(kind, kReplyCap - kApp.size() - 8);
  const std::string argument = bench_records::ConverterArgument(
      kApp, bench_records::RecordRepeating(kind, *copies));
  const plugin::Library& library = plugins.Get(kind.plugin);
  // <chrono> does not build with the GBK execution character set.
  std::timespec start{}, end{};
  std::timespec_get(&start, TIME_UTC);
  plugin::CallResult r = library.CallDialog(argument);
  std::timespec_get(&end, TIME_UTC);
  if (r.answer.rfind("$QRN$C=", 0) != 0) std::cerr << kind.name << ": no record\n";
  return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
         static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

std::string Millions(double instructions) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fM", instructions / 1e6);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--count") return Count();
  std::map<std::string, double> counts;
  if (!profiling::CountInstructions(argv[0], {"--count"}, counts)) {
    std::cerr << "the count under callgrind failed\n";
    return 1;
  }
  std::cout << "| catalogue records | instr. per record |\n|---|---|\n";
  for (const Catalogue& c : kCatalogue) {
    for (const auto& [label, count] : counts) {
      const std::string front = CatalogueLabel(c) + " ";
      if (label.rfind(front, 0) != 0) continue;
      char perRecord[32];
      std::snprintf(perRecord, sizeof perRecord, "%.1fk",
                    count / std::stod(label.substr(front.size())) / 1e3);
      std::cout << "| " << c.plugin << ", " << c.kind << " | " << perRecord << " |\n";
    }
  }
  std::cout << "\n";
  const bool full = !std::getenv("TAVRIN_BENCH_NO_FULL");
  Plugins plugins;
  std::cout << "| converter | repeated | instr. x100 | instr. x1000 | growth |"
            << (full ? " 32 MB record: copies, ms |" : "") << "\n|---|---|---|---|---|"
            << (full ? "---|" : "") << "\n";
  // TAVRIN_BENCH_KIND=NAME: the table of that kind alone (all are counted).
  const char* only = std::getenv("TAVRIN_BENCH_KIND");
  int failures = 0;
  for (const bench_records::RepeatedKind& kind : bench_records::RepeatedKinds()) {
    if (only && std::string(kind.name) != only) continue;
    const auto small = counts.find(Label(kind, kSizes[0]));
    const auto large = counts.find(Label(kind, kSizes[1]));
    if (small == counts.end() || large == counts.end()) {
      std::cerr << "no count for " << Label(kind, kSizes[0]) << "\n";
      return 1;
    }
    const double growth = large->second / small->second;
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.1fx%s", growth, growth > 12 ? " (over 12x)" : "");
    failures += growth > 12;
    std::cout << "| " << kind.plugin << " | " << kind.name << " | " << Millions(small->second)
              << " | " << Millions(large->second) << " | " << ratio << " |";
    if (full) {
      int copies = 0;
      const double ms = FullReplyMilliseconds(plugins, kind, &copies);
      char time[64];
      std::snprintf(time, sizeof time, " %d, %.0f ms%s |", copies, ms, ms >= 2000 ? " (over 2 s)" : "");
      std::cout << time;
    }
    std::cout << "\n" << std::flush;
  }
  return failures == 0 ? 0 : 3;
}
