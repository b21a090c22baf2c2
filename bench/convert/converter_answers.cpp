// Writes the answers of the three converter plug-ins in an application
// folder for the catalogue records, the records that repeat one kind of
// item, and records made from the catalogue's by seeded random edits, so
// that two builds can be compared byte for byte:
//
//   converter_answers APP_DIR OUT_FILE
//
// The moment of conversion is frozen: the converters read the clock through
// time(), and this program's own time() (exported, so the plug-ins bind to
// it) answers the same second every run. The application folder's path is
// written as "<APP>" wherever an answer names it.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/convert/record_generator.h"
#include "bench/convert/repeated_kinds.h"
#include "platform/plugin/plugin.h"
#include "platform/text/gbk_chars.h"

extern "C" std::time_t time(std::time_t* out) {
  const std::time_t frozen = 1700000000;  // 2023-11-14 22:13:20 UTC
  if (out) *out = frozen;
  return frozen;
}

namespace {

using text::kRS;

std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> items;
  size_t begin = 0;
  for (size_t at = text.find(kRS); at != std::string::npos; at = text.find(kRS, begin)) {
    items.push_back(text.substr(begin, at + 1 - begin));
    begin = at + 1;
  }
  if (begin < text.size()) items.push_back(text.substr(begin));
  return items;
}

// A few random edits of the record's items: copies of a run of items,
// items dropped or swapped, marks the converters act on written into values,
// copies of the groups and items of repeated_kinds.h put in.
std::string Mutated(const std::string& record, const std::string& plugin, std::mt19937& random) {
  static const std::vector<std::string> kMarks = {
      "-", "--", "---", "----", " -- ", "__", "____", " __ ", "ー", "ーー", "@", ":", " : ",
      ";", " ; ", ".", " . ", "/", " / ", "=", " = ", "(", ")", "[", "]", ",", " , ", " ",
      "  ", "~", "\xA1\xA1", "B.C.", "1868", "NDC9", "@a", "%", "\x81", "<VT>", "</VT>", "\x1B", "\x1C", "\x1D", "\x1F", "a\x1F" "b"};
  std::vector<std::string> items = SplitItems(record);
  auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const int edits = 1 + static_cast<int>(pick(4));
  for (int e = 0; e < edits && !items.empty(); ++e) {
    switch (pick(6)) {
      case 5: {  // a few copies of a repeated kind of this converter
        std::vector<const bench_records::RepeatedKind*> own;
        for (const auto& kind : bench_records::RepeatedKinds())
          if (kind.plugin == plugin) own.push_back(&kind);
        const std::string part = bench_records::RepeatedPart(*own[pick(own.size())], 1 + pick(6));
        items.insert(items.begin() + pick(items.size()), part);
        break;
      }
      case 0: {  // a run of items copied behind itself
        const size_t a = pick(items.size()), len = 1 + pick(std::min<size_t>(8, items.size() - a));
        const size_t copies = 1 + pick(20);
        std::vector<std::string> run(items.begin() + a, items.begin() + a + len);
        for (size_t c = 0; c < copies; ++c) items.insert(items.begin() + a + len, run.begin(), run.end());
        break;
      }
      case 1:
        items.erase(items.begin() + pick(items.size()));
        break;
      case 2:
        std::swap(items[pick(items.size())], items[pick(items.size())]);
        break;
      default: {  // a mark written into a value, or a value cut short
        std::string& item = items[pick(items.size())];
        const size_t eq = item.find('=');
        if (eq == std::string::npos) break;
        const size_t at = eq + 1 + pick(item.size() - eq);
        if (pick(8) == 0) {
          item.erase(std::min(at, item.size() - 1), item.size() - 1 - std::min(at, item.size() - 1));
        } else {
          const std::string& mark = kMarks[pick(kMarks.size())];
          std::string marks;
          for (size_t k = 1 + pick(3); k > 0; --k) marks += mark;
          item.insert(std::min(at, item.size() - (item.back() == kRS ? 1 : 0)), marks);
        }
      }
    }
  }
  std::string out;
  for (const std::string& item : items) out += item;
  return out;
}

// A subject group with a heading and reading of random pieces: the marks
// the heading steps act on, dates, wide and narrow forms.
std::string RandomSubject(std::mt19937& random) {
  static const std::vector<std::string> kPieces = {
      "日本", "歴史", "ニホン", "山田, 太郎", "Smith, John", "-", "--", "---", " ", "  ", "/",
      ",", " , ", "(", ")", "__", "ー", "ーー", "1868", "B.C.", "300", "a", "A.D.", "~",
      "－", "（", "）", "，", "　", "1990ー2000", "\xDF", "\xA9"};
  static const std::vector<std::string> kKinds = {"K", "A", "B", "C", "G", "F", "T", "X"};
  static const std::vector<std::string> kSystems = {"NDLSH", "BSH", "LCSH", "MeSH", ""};
  auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto text = [&] {
    std::string t;
    for (size_t n = pick(12); n > 0; --n) t += kPieces[pick(kPieces.size())];
    return t;
  };
  std::string g = "<SH>";
  g.push_back(kRS);
  for (const std::string& item : {"SHT=" + kSystems[pick(kSystems.size())], "SHD=" + text(),
                                  "SHR=" + text(), "SHK=" + kKinds[pick(kKinds.size())]}) {
    g += item;
    g.push_back(kRS);
  }
  return g + "</SH>" + std::string(1, kRS);
}

class Writer {
 public:
  Writer(const std::string& appDir, const std::string& path) : app_(appDir), out_(path, std::ios::binary) {}
  bool ok() const { return static_cast<bool>(out_); }
  void Case(const std::string& name, const std::string& plugin, const std::string& record) {
    auto& library = libraries_[plugin];
    if (!library) library = plugin::Library::Load(app_, plugin);
    std::string answer = library ? library->CallDialog(bench_records::ConverterArgument(app_, record)).answer
                                 : "cannot load " + plugin;
    for (size_t at = answer.find(app_); at != std::string::npos; at = answer.find(app_, at))
      answer.replace(at, app_.size(), "<APP>");
    out_ << "== " << name << " " << plugin << " " << answer.size() << "\n" << answer << "\n";
    ++cases_;
  }
  int cases() const { return cases_; }

 private:
  std::string app_;
  std::ofstream out_;
  std::map<std::string, std::unique_ptr<plugin::Library>> libraries_;
  int cases_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: converter_answers APP_DIR OUT_FILE\n";
    return 2;
  }
  setenv("TZ", "UTC", 1);
  tzset();
  Writer w(argv[1], argv[2]);
  if (!w.ok()) return 1;
  const std::vector<std::pair<std::string, std::string>> kinds = {
      {"BOOK", "TavrinTransBooks"}, {"SERIAL", "TavrinTransSeries"}, {"NAME", "TavrinTransAuthor"}};
  // Every catalogue record through every converter.
  for (const auto& [kind, own] : kinds) {
    const std::vector<std::string> records = bench_records::FixtureRecords(kind);
    for (size_t i = 0; i < records.size(); ++i)
      for (const auto& [other, plugin] : kinds)
        w.Case("fixture " + kind + " " + std::to_string(i), plugin, records[i]);
  }
  for (const bench_records::RepeatedKind& kind : bench_records::RepeatedKinds()) {
    for (int n : {0, 1, 2, 3, 5, 10, 31, 100, 317, 1000, 2000})
      w.Case("repeat " + std::string(kind.name) + " x" + std::to_string(n), std::string(kind.plugin),
             bench_records::RecordRepeating(kind, n));
  }
  std::mt19937 random(27);
  const int mutations = std::getenv("ANSWERS_MUTATIONS") ? std::atoi(std::getenv("ANSWERS_MUTATIONS")) : 400;
  for (const auto& [kind, plugin] : kinds) {
    const std::vector<std::string> records = bench_records::FixtureRecords(kind);
    for (size_t i = 0; i < records.size(); ++i)
      for (int m = 0; m < mutations; ++m)
        w.Case("mutated " + kind + " " + std::to_string(i) + "/" + std::to_string(m), plugin,
               Mutated(records[i], plugin, random));
  }
  // Subject headings of random pieces, a few to a record.
  for (const auto& [kind, plugin] : kinds) {
    if (kind == "NAME") continue;
    const std::string base = bench_records::FixtureRecords(kind).front();
    for (int m = 0; m < mutations; ++m) {
      // Into the work record, in front of the author records behind kFS.
      std::string subjects;
      for (size_t n = 1 + random() % 3; n > 0; --n) subjects += RandomSubject(random);
      std::string record = base;
      record.insert(std::min(record.find('\x1C'), record.size()), subjects);
      w.Case("subjects " + kind + " " + std::to_string(m), plugin, record);
    }
  }
  std::cout << w.cases() << " answers written to " << argv[2] << "\n";
  return 0;
}
