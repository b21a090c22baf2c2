// A record list's document on a record with a 9000-byte field (a long
// contents note of two-byte characters): appending, replacing it with a
// longer and a shorter text, and reading the record as the list shows it.
#include <benchmark/benchmark.h>

#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_document.h"

namespace {

using namespace workstation;

const int kBytesPerRow = 70;

class RowsDialog : public ui::Dialog {
 public:
  RowsDialog() : ui::Dialog("CRows", "bench", ui::Rect{0, 0, 600, 400}) {
    ui::Control& list = Add(ui::Kind::ListView, IDC_BIB_FIELDS, ui::Rect{}, "", ui::kNoHeader);
    for (int c = 0; c < 3; ++c) list.InsertColumn(-1, ui::Column{"", 100});
  }
  ui::Control& list() { return Item(IDC_BIB_FIELDS); }
};

// A tagged field of about this many content bytes, two-byte characters
// with an ASCII subfield mark now and then.
std::string LongField(const std::string& tag, size_t bytes) {
  std::string text = tag + "  @a";
  while (text.size() < bytes + 5) text += text.size() % 97 == 0 ? "@a" : "\xD6\xD0";
  return text;
}

// A record of 30 short fields with the long one in the middle.
void FillRecord(RecordDocument& record, const std::string& longField) {
  record.Load("01234nam0 2200277   450 ");
  for (int i = 0; i < 30; ++i) {
    if (i == 15) record.Append(catalog::Field::FromTaggedText(longField));
    record.Append(catalog::Field::FromTaggedText(std::to_string(100 + i * 10) + "  @a" + std::string(40, 'x')));
  }
}

void AppendRecord(benchmark::State& state) {
  RowsDialog d;
  RecordDocument record(d.list(), kBytesPerRow);
  std::string field = LongField("327", 9000);
  for (auto _ : state) {
    FillRecord(record, field);
    benchmark::DoNotOptimize(d.list().RowCount());
  }
}
BENCHMARK(AppendRecord);

void ReplaceLongerAndShorter(benchmark::State& state) {
  RowsDialog d;
  RecordDocument record(d.list(), kBytesPerRow);
  std::string field = LongField("327", 9000), longer = LongField("327", 9600), shorter = LongField("327", 300);
  FillRecord(record, field);
  for (auto _ : state) {
    record.Replace(15, catalog::Field::FromTaggedText(longer));
    record.Replace(15, catalog::Field::FromTaggedText(shorter));
    record.Replace(15, catalog::Field::FromTaggedText(field));
  }
  if (record.field(15).TaggedText() != field) state.SkipWithError("the field did not read back");
}
BENCHMARK(ReplaceLongerAndShorter);

void ReadEveryField(benchmark::State& state) {
  RowsDialog d;
  RecordDocument record(d.list(), kBytesPerRow);
  FillRecord(record, LongField("327", 9000));
  for (auto _ : state) {
    size_t bytes = 0;
    for (int n = 0; n < record.FieldCount(); ++n) bytes += record.field(n).TaggedText().size();
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(record.ContentOf(record.FirstFieldOfTag("327")));
  }
}
BENCHMARK(ReadEveryField);

}  // namespace
