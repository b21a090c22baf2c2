// Speed of the toolkit over records of realistic size (2-8 kB); whole
// conversions and plug-in calls are in converters_bench.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/convert/record_generator.h"
#include "convert/engine/conversion_state.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "platform/text/gbk_chars.h"

namespace {

std::string SerialRecord(size_t size) { return bench_records::SerialOfSize(size); }

void BM_GetItem(benchmark::State& st) {
  const std::string rec = SerialRecord(static_cast<size_t>(st.range(0)));
  convert::ConversionState state;
  convert::CRecordText rt(state);
  for (auto _ : st) {
    // The last NOTE= item: a walk over the whole record.
    int n = 0;
    while (rt.GetItem(rec, text::kRS, "NOTE=", n + 1) != convert::kEnd) ++n;
    benchmark::DoNotOptimize(n);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(rec.size()));
}
BENCHMARK(BM_GetItem)->Arg(2048)->Arg(4096)->Arg(8192);

// The same walk in one pass.
void BM_ItemRange(benchmark::State& st) {
  const std::string rec = SerialRecord(static_cast<size_t>(st.range(0)));
  for (auto _ : st) {
    int n = 0;
    for (std::string_view note : convert::Items(rec, "NOTE=")) n += !note.empty();
    benchmark::DoNotOptimize(n);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(rec.size()));
}
BENCHMARK(BM_ItemRange)->Arg(2048)->Arg(4096)->Arg(8192);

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

}  // namespace
