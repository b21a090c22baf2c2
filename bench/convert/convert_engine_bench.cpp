// Speed of the toolkit over records of realistic size (2-8 kB) and of one
// whole plug-in call (load, convert, free).
#include <benchmark/benchmark.h>

#include <string>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_text.h"
#include "platform/plugin/plugin.h"

namespace {

constexpr char RS = 0x1E;

// An NII serial record of about `size` bytes: record items, then groups of
// titles, publishers and authors, repeated.
std::string SerialRecord(size_t size) {
  std::string r = "_DBNAME_=SERIAL";
  auto item = [&r](const std::string& text) {
    r.push_back(RS);
    r.append(text);
  };
  item("ID=AA11223344");
  item("ISSN=0123-4567");
  item("CNTRY=ja");
  for (int i = 0; r.size() < size; ++i) {
    item("<TR>");
    item("TRD=臺灣研究學會會報 = Bulletin of Taiwan studies / 臺灣研究學會 [編]");
    item("TRR=タイワン ケンキュウ ガッカイ カイホウ");
    item("</TR>");
    item("<PUB>");
    item("PUBP=東京");
    item("PUBL=臺灣研究學會");
    item("PUBDT=" + std::to_string(1980 + i));
    item("</PUB>");
    item("<AL>");
    item("AHDNG=臺灣研究學會");
    item("AID=DA" + std::to_string(10000000 + i));
    item("</AL>");
    item("NOTE=發行者變更: 圖書館協會 (" + std::to_string(i) + ")");
  }
  r.push_back(RS);
  return r;
}

void BM_GetItem(benchmark::State& st) {
  const std::string rec = SerialRecord(static_cast<size_t>(st.range(0)));
  convert::ConversionState state;
  convert::CRecordText rt(state);
  for (auto _ : st) {
    // The last NOTE= item: a walk over the whole record.
    int n = 0;
    while (rt.GetItem(rec, RS, "NOTE=", n + 1) != convert::kEnd) ++n;
    benchmark::DoNotOptimize(n);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(rec.size()));
}
BENCHMARK(BM_GetItem)->Arg(2048)->Arg(4096)->Arg(8192);

void BM_SimplifyCharacters(benchmark::State& st) {
  const std::string rec = SerialRecord(static_cast<size_t>(st.range(0)));
  convert::ConversionState state;
  convert::BuildVariantTable(state);
  convert::CRecordText rt(state);
  for (auto _ : st) benchmark::DoNotOptimize(rt.SimplifyCharacters(rec));
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(rec.size()));
}
BENCHMARK(BM_SimplifyCharacters)->Arg(2048)->Arg(4096)->Arg(8192);

// Builds a field of about `size` bytes subfield by subfield, each insertion
// walking the field so far.
void BM_InsertSubfield(benchmark::State& st) {
  const size_t size = static_cast<size_t>(st.range(0));
  convert::ConversionState state;
  convert::CRecordText rt(state);
  const char codes[] = {'z', 'a', 'e', 'A', 'v', '2', 'b', 'E'};
  for (auto _ : st) {
    std::string field = "  ";
    for (int i = 0; field.size() < size; ++i) {
      std::string mark = {'@', codes[i % 8]};
      field = rt.InsertSubfield(field, mark, "臺灣研究學會會報 第" + std::to_string(i) + "號", 2);
    }
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(BM_InsertSubfield)->Arg(2048)->Arg(4096)->Arg(8192);

// One conversion as the main program makes it: load, call, free.
void BM_PluginCall(benchmark::State& st) {
  const std::string app = TAVRIN_APP_DIR;
  const std::string argument = app + "◎" + SerialRecord(4096);
  for (auto _ : st) {
    plugin::CallResult r = plugin::CallPlugin(app, "TavrinTransSeries", argument);
    if (r.status != plugin::Status::Ok) {
      st.SkipWithError(("plug-in call failed: " + r.detail).c_str());
      break;
    }
    benchmark::DoNotOptimize(r.answer);
  }
  st.counters["calls"] = benchmark::Counter(static_cast<double>(st.iterations()),
                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PluginCall);

}  // namespace
