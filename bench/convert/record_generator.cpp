/*
 * Builds the record texts the converter benches feed to the plug-ins, either read from the fixture
 * folders or written item by item. Both sorts are flat strings in which RS ends an item and FS
 * stands before a linked author record. Whatever a builder returns is plain record text, and a
 * caller passes it through ConverterArgument before a converter sees it. The written records
 * depend on the arguments alone, so repeated runs measure the same bytes.
 */
#include "bench/convert/record_generator.h"

#include <algorithm>
#include <filesystem>

#include "platform/text/gbk_chars.h"
#include "tests/support/converted_records.h"

namespace bench_records {
namespace {

using text::kFS;
using text::kRS;

// RS closes the item instead of separating two, so finished pieces can be joined by plain
// appending.
void AppendItem(std::string& record, const std::string& item) {
  record.append(item);
  record.push_back(kRS);
}

// The fixture files of one kind, sorted, as paths below tests/fixtures/.
std::vector<std::string> FixtureNames(const std::string& kind) {
  std::vector<std::string> names;
  const std::filesystem::path dir =
      std::filesystem::path(TAVRIN_SOURCE_DIR) / "tests/fixtures/nii" / kind;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back("nii/" + kind + "/" + entry.path().filename().string());
  // Directory order is unspecified; sorting keeps a record's index, and the front() record some
  // benches take, the same between runs.
  std::sort(names.begin(), names.end());
  return names;
}

// The record and the author records its AID= items name (those the
// catalogue holds).
std::string WithAuthors(const std::string& relative) {
  std::vector<std::string> authors;
  std::string text = testing_support::NiiRecordFixture(relative, &authors);
  for (const std::string& id : authors) {
    const std::string author = "nii/NAME/" + id + ".txt";
    // Checked before the FS is added, so an author without a fixture leaves no empty record
    // behind.
    if (!std::filesystem::exists(std::filesystem::path(TAVRIN_SOURCE_DIR) / "tests/fixtures" /
                                 author))
      continue;
    text.push_back(kFS);
    text += testing_support::NiiRecordFixture(author);
  }
  return text;
}

// The items of text between the first open item and its close, each
// followed by RS, open and close included.
std::string GroupOf(const std::string& text, const std::string& open, const std::string& close) {
  // The leading RS makes the match a whole item, not text inside a value; a group that opens the
  // text has no RS before it, hence the rfind test at position 0.
  size_t begin = text.find(std::string(1, kRS) + open + kRS);
  begin = begin == std::string::npos ? (text.rfind(open + kRS, 0) == 0 ? 0 : std::string::npos)
                                     : begin + 1;
  if (begin == std::string::npos) return {};
  size_t end = text.find(std::string(1, kRS) + close + kRS, begin);
  if (end == std::string::npos) return {};
  // The length covers the RS before close, close itself and the RS after it. With begin 2, end 9
  // and a 6-byte close that is 9+1+6+1-2 = 15 bytes, positions 2 to 16.
  return text.substr(begin, end + 1 + close.size() + 1 - begin);
}

}  // namespace

std::vector<std::string> FixtureRecords(const std::string& kind) {
  std::vector<std::string> records;
  for (const std::string& name : FixtureNames(kind))
    records.push_back(kind == "NAME" ? testing_support::NiiRecordFixture(name) : WithAuthors(name));
  return records;
}

std::string SerialOfSize(size_t size) {
  std::string r;
  AppendItem(r, "_DBNAME_=SERIAL");
  AppendItem(r, "ID=AA11223344");
  AppendItem(r, "ISSN=0123-4567");
  AppendItem(r, "CNTRY=ja");
  // Size is tested between rounds, so the result may overshoot by up to one round but never ends
  // inside a group.
  for (int i = 0; r.size() < size; ++i) {
    AppendItem(r, "<TR>");
    AppendItem(r, "TRD=臺灣研究學會會報 = Bulletin of Taiwan studies / 臺灣研究學會 [編]");
    AppendItem(r, "TRR=タイワン ケンキュウ ガッカイ カイホウ");
    AppendItem(r, "</TR>");
    AppendItem(r, "<PUB>");
    AppendItem(r, "PUBP=東京");
    AppendItem(r, "PUBL=臺灣研究學會");
    AppendItem(r, "PUBDT=" + std::to_string(1980 + i));
    AppendItem(r, "</PUB>");
    AppendItem(r, "<AL>");
    AppendItem(r, "AHDNG=臺灣研究學會");
    AppendItem(r, "AID=DA" + std::to_string(10000000 + i));
    AppendItem(r, "</AL>");
    AppendItem(r, "<SH>");
    AppendItem(r, "SHT=NDLSH");
    // The year wraps after 1999: i = 105 gives 1905 again.
    AppendItem(r, "SHD=臺灣 -- 歴史 -- " + std::to_string(1900 + i % 100));
    AppendItem(r, "SHK=K");
    AppendItem(r, "</SH>");
    AppendItem(r, "NOTE=發行者變更: 圖書館協會 (" + std::to_string(i) + ")");
  }
  return r;
}

std::string SerialWithCopies(int copies) {
  // A fixture serial with a subject and a publisher group; the author group
  // and the note are written here.
  const std::string base = testing_support::NiiRecordFixture("nii/SERIAL/AN10474830.txt");
  const std::string subject = GroupOf(base, "<SH>", "</SH>");
  const std::string publisher = GroupOf(base, "<PUB>", "</PUB>");
  // The fixture's own groups stay in front, so copies = 0 returns it unchanged.
  std::string r = base;
  for (int i = 0; i < copies; ++i) {
    r += subject;
    r += publisher;
    AppendItem(r, "<AL>");
    AppendItem(r, "AHDNG=山田, 太郎");
    AppendItem(r, "AID=DA" + std::to_string(10000000 + i));
    AppendItem(r, "</AL>");
    AppendItem(r, std::string("NOTE=注記 ") + std::to_string(i));
  }
  return r;
}

std::string UnclosedGroups(int opens, size_t itemSize) {
  std::string r;
  AppendItem(r, "ID=AA00000001");
  for (int i = 0; i < opens; ++i) AppendItem(r, "<PUB>");
  AppendItem(r, "PUBL=" + std::string(itemSize, 'x'));
  return r;
}

std::string RepeatedShape(const std::string& shape, int n) {
  std::string r;
  AppendItem(r, shape == "SF" ? "_DBNAME_=NAME" : "_DBNAME_=BOOK");
  AppendItem(r, "ID=AA00000001");
  if (shape == "TXTL") {
    AppendItem(r, "TXTL=" + std::string(static_cast<size_t>(n), 'j'));
    return r;
  }
  if (shape == "TRD" || shape == "TRD;") {
    std::string statement = "TRD=";
    // Each part carries its separator, the last included: n = 2 for "TRD" gives "TRD=x0 . x1 . ".
    for (int i = 0; i < n; ++i)
      statement += "x" + std::to_string(i) + (shape == "TRD" ? " . " : " ; ");
    AppendItem(r, "<TR>");
    AppendItem(r, statement);
    AppendItem(r, "</TR>");
    return r;
  }
  if (shape == "SF") AppendItem(r, "TYPE=p");
  for (int i = 0; i < n; ++i) {
    if (shape == "PHYS") {
      AppendItem(r, "<PHYS>");
      AppendItem(r, "PHYSP=" + std::to_string(i) + "p");
      AppendItem(r, "</PHYS>");
    } else {
      // Any shape not handled above becomes n bare opening items with no close, which is how "AL"
      // and "SF" are made.
      AppendItem(r, "<" + shape + ">");
    }
  }
  return r;
}

std::string ConverterArgument(const std::string& appDir, const std::string& recordText) {
  return appDir + "◎" + recordText;
}

}  // namespace bench_records
