// The record rows on a record with a 9000-byte field (a long contents note
// of two-byte characters): appending, replacing it with a longer and a
// shorter text, and reading it back.
#include <benchmark/benchmark.h>

#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_rows.h"

namespace {

using namespace workstation;

constexpr int kBytesPerRow = 70;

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
void FillRecord(ui::Control& list, const std::string& longField) {
  list.DeleteAllRows();
  list.SetCellText(list.InsertRow(-1, "HAD"), 2, "01234nam0 2200277   450 ");
  for (int i = 0; i < 30; ++i) {
    if (i == 15) AppendFieldRows(list, longField, kBytesPerRow);
    AppendFieldRows(list, std::to_string(100 + i * 10) + "  @a" + std::string(40, 'x'), kBytesPerRow);
  }
}

void AppendRecord(benchmark::State& state) {
  RowsDialog d;
  std::string field = LongField("327", 9000);
  for (auto _ : state) {
    FillRecord(d.list(), field);
    benchmark::DoNotOptimize(d.list().RowCount());
  }
}
BENCHMARK(AppendRecord);

void ReplaceLongerAndShorter(benchmark::State& state) {
  RowsDialog d;
  std::string field = LongField("327", 9000), longer = LongField("327", 9600), shorter = LongField("327", 300);
  FillRecord(d.list(), field);
  int row = RowOfField(d.list(), 15);
  for (auto _ : state) {
    ReplaceFieldRows(d.list(), longer, kBytesPerRow, row);
    ReplaceFieldRows(d.list(), shorter, kBytesPerRow, row);
    ReplaceFieldRows(d.list(), field, kBytesPerRow, row);
  }
  if (GetFieldText(d.list(), 15) != field) state.SkipWithError("the field did not read back");
}
BENCHMARK(ReplaceLongerAndShorter);

void ReadEveryField(benchmark::State& state) {
  RowsDialog d;
  FillRecord(d.list(), LongField("327", 9000));
  for (auto _ : state) {
    size_t bytes = 0;
    for (int n = 0; auto text = GetFieldText(d.list(), n); ++n) bytes += text->size();
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(GetFieldTextByTag(d.list(), "327", 0));
  }
}
BENCHMARK(ReadEveryField);

}  // namespace
