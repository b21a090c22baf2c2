/*
 * Builds catalogue records in which one chosen kind of item occurs n times, as input for converter
 * benchmarks. A constant table pairs each kind with the converter it is meant for, a fixture
 * record and a small template of prefix, unit and suffix. RepeatedPart expands the template to
 * text, RecordRepeating splices that text into the fixture, and CopiesWithin calls RecordRepeating
 * at several counts to turn a byte limit into a count. Nothing is kept between calls, so the same
 * kind and n give the same record as long as the fixture stays the same.
 */
#include "bench/convert/repeated_kinds.h"

#include <array>

#include "platform/text/gbk_chars.h"
#include "tests/support/converted_records.h"

namespace bench_records {
namespace {

using text::kFS;
using text::kRS;

// One fixture for each converter: the book for TavrinTransBooks, the serial for TavrinTransSeries,
// the name record for TavrinTransAuthor. The copies are added to a complete record, so even n = 0
// gives the converter the fixture's own items to read.
constexpr std::string_view kBook = "nii/BOOK/BA33829470.txt";
constexpr std::string_view kSerial = "nii/SERIAL/AN10474830.txt";
constexpr std::string_view kName = "nii/NAME/DA00223011.txt";

// The kinds both bibliographic converters read, given to each. The value
// kinds (a prefix and suffix around the unit) make one long item.
#define BIBLIOGRAPHIC(plugin, fixture)                                                        \
  {"VT", plugin, fixture, "", "<VT>|VTK=VT|VTD=別タイトル#|VTR=ベツ タイトル|</VT>|", ""},         \
  {"VT-kinds", plugin, fixture, "",                                                           \
   "<VT>|VTK=AT|VTD=副標題#|</VT>|<VT>|VTK=ST|VTD=背 : 副#|</VT>|<VT>|VTK=KT|VTD=キー#|</VT>|"    \
   "<VT>|VTK=CV|VTD=表紙#|VTR=ヒョウシ : フク|</VT>|<VT>|VTK=ZZ|VTD=#|</VT>|<VT>|VTK=TT|</VT>|",    \
   ""},                                                                                       \
  {"CLS", plugin, fixture, "", "<CLS>|CLSK=NDC#|CLSD=913.6|</CLS>|", ""},                       \
  {"CLS-same", plugin, fixture, "", "<CLS>|CLSK=NDC8|CLSD=913.6|</CLS>|", ""},                 \
  {"CLS-schemes", plugin, fixture, "",                                                        \
   "<CLS>|CLSK=UDC|CLSD=#|</CLS>|<CLS>|CLSK=DC23|CLSD=#|</CLS>|<CLS>|CLSK=LCC|CLSD=#|</CLS>|"  \
   "<CLS>|CLSK=NDLC|CLSD=#|</CLS>|<CLS>|CLSK=NDC9|CLSD=91#.6|</CLS>|<CLS>|CLSK=NDC10|CLSD=9#|</CLS>|",\
   ""},                                                                                       \
  {"CLN", plugin, fixture, "", "<CLN>|CLNN=I313.#|CLNV=5|</CLN>|", ""},                         \
  {"SH", plugin, fixture, "",                                                                 \
   "<SH>|SHT=NDLSH|SHD=日本 -- 歴史 -- #|SHR=ニホン -- レキシ|SHK=K|</SH>|", ""},                   \
  {"SHD", plugin, fixture, "<SH>|SHT=NDLSH|SHK=K|SHD=", "日本 -- 歴史 - ", "|</SH>|"},           \
  {"SHD-marks", plugin, fixture, "<SH>|SHT=NDLSH|SHK=K|SHD=", "a , b/c ー-- __ (1868__1912) ", \
   "|</SH>|"},                                                                                \
  {"SHR", plugin, fixture, "<SH>|SHT=NDLSH|SHK=K|SHD=日本|SHR=", "--", "|</SH>|"},               \
  {"SHR-dashes", plugin, fixture, "<SH>|SHT=NDLSH|SHK=K|SHD=日本|SHR=", "--- ---- ", "|</SH>|"}, \
  {"SHK", plugin, fixture, "<SH>|SHT=NDLSH|SHD=日本|", "SHK=K|", "</SH>|"},                     \
  {"PHYS", plugin, fixture, "", "<PHYS>|PHYSP=#p|PHYSI=図|PHYSS=21cm|PHYSA=CD|</PHYS>|", ""},     \
  {"PTBL", plugin, fixture, "",                                                               \
   "<PTBL>|PTBTR=叢書 ; #|PTBTRR=ソウショ|PTBID=AN00111100|PTBNO=#|</PTBL>|", ""},                 \
  {"PUB", plugin, fixture, "", "<PUB>|PUBP=東京|PUBL=出版社#|PUBDT=1990|</PUB>|", ""},            \
  {"AL", plugin, fixture, "", "<AL>|AID=DA0#|AHDNG=山田, 太郎|AHDNGR=ヤマダ, タロウ|AF=著|</AL>|",   \
   ""},                                                                                       \
  {"AUTHORS", plugin, fixture, "", "<AL>|AID=DB#|AHDNG=山田, 太郎#|AF=著|</AL>|", ""},            \
  {"VOLG", plugin, fixture, "", "<VOLG>|VOL=#|ISBN=4003101014|PRICE=560円|XISBN=|</VOLG>|", ""}, \
  {"CW", plugin, fixture, "", "<CW>|CWT=作品#|CWA=著者|CWR=サクヒン|</CW>|", ""},                 \
  {"TR", plugin, fixture, "", "<TR>|TRD=題名# / 著者|TRR=ダイメイ|</TR>|", ""},                    \
  {"TRD", plugin, fixture, "<TR>|TRD=", "x . ", "|</TR>|"},                                    \
  {"TRD;", plugin, fixture, "<TR>|TRD=", "x ; ", "|</TR>|"},                                   \
  {"TRD-works", plugin, fixture, "<TR>|TRD=題 / 夏目漱石作", " . 作品# / [夏目漱石]ほか作", "|</TR>|"}, \
  {"BHNT", plugin, fixture, "", "<BHNT>|BHK=CF|BHBID=AN0000527#|BHTR=会報#|</BHNT>|", ""},       \
  {"UTL", plugin, fixture, "", "<UTL>|UTHDNG=統一#|UTHDNGR=トウイツ|</UTL>|", ""},                 \
  {"NOTE", plugin, fixture, "", "NOTE=注記#|", ""},                                             \
  {"ED", plugin, fixture, "", "ED=第#版|", ""},                                                 \
  {"ISBN", plugin, fixture, "", "ISBN=400310101#|XISBN=400310102#|", ""},                      \
  {"TXTL", plugin, fixture, "TXTL=", "jpn", "|"}

// A name alone does not identify a row: the macro enters its names once for each bibliographic
// converter, and NOTE occurs for the author converter too. Name and plugin together are unique. A
// new row for both bibliographic converters belongs in the macro, one for the author converter
// below it.
constexpr std::array kKinds = std::to_array<RepeatedKind>({
    BIBLIOGRAPHIC("TavrinTransBooks", kBook),
    BIBLIOGRAPHIC("TavrinTransSeries", kSerial),
    {"HDNG", "TavrinTransAuthor", kName, "", "<HDNG>|HDNG=夏目#|HDNGD=夏目#|HDNGR=ナツメ|</HDNG>|", ""},
    {"SF", "TavrinTransAuthor", kName, "", "<SF>|SFD=別名#|SFR=ベツメイ|SFVR=Betsumei|</SF>|", ""},
    {"SF-same", "TavrinTransAuthor", kName, "", "<SF>|SFD=別名|SFR=ベツメイ|</SF>|", ""},
    {"SAF", "TavrinTransAuthor", kName, "", "<SAF>|SAFD=旧名#|SAFR=キュウメイ#|SAFVR=Kyumei|</SAF>|",
     ""},
    {"NOTE", "TavrinTransAuthor", kName, "", "NOTE=注記#|", ""},
    {"SFD", "TavrinTransAuthor", kName, "<SF>|SFD=", "夏目, 金之助 (1867-1916) ", "|</SF>|"},
});

#undef BIBLIOGRAPHIC

// piece with "|" as RS and "#" as the number.
void AppendPiece(std::string& out, std::string_view piece, int number) {
  // With number 7, "AID=DB#|" becomes "AID=DB7" and an RS. Each "#" in a piece gets the same
  // number, which lets one copy refer to itself. A template cannot contain a literal "|" or "#".
  // The test looks at single bytes, which suits UTF-8, where no byte of a non-ASCII character
  // equals either mark.
  for (char c : piece) {
    if (c == '|')
      out.push_back(kRS);
    else if (c == '#')
      out += std::to_string(number);
    else
      out.push_back(c);
  }
}

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and the caller
// frees nothing.
std::span<const RepeatedKind> RepeatedKinds() { return kKinds; }

// For SHR and n = 2 the value after "SHR=" is "----", inside a single SH group. With n = 0 the
// prefix and suffix still come out, so a value kind leaves an empty value and a group kind leaves
// nothing.
std::string RepeatedPart(const RepeatedKind& kind, int n) {
  std::string part;
  AppendPiece(part, kind.prefix, 0);
  for (int i = 0; i < n; ++i) AppendPiece(part, kind.unit, i);
  AppendPiece(part, kind.suffix, 0);
  return part;
}

std::string RecordRepeating(const RepeatedKind& kind, int n) {
  // The copies go in behind the record's ID= item, in front of the
  // fixture's own items and groups, so that a converter reading only the
  // first of a kind reads them.
  const std::string fixture = testing_support::NiiRecordFixture(std::string(kind.fixture));
  // The RS in front keeps the search from stopping at a longer tag that ends in the same letters,
  // such as AID= or PTBID=.
  const size_t id = fixture.find(std::string(1, kRS) + "ID=");
  // In "A=1|ID=X|T=2", with "|" as RS, the match is at 3 and the next RS at 8, so the copies start
  // at 9, directly at "T=2". Without a match they go to the very front.
  const size_t behindId = id == std::string::npos ? 0 : fixture.find(kRS, id + 1) + 1;
  std::string r = fixture.substr(0, behindId);
  r += RepeatedPart(kind, n);
  r.append(fixture, behindId);
  // The author records that the AID= items name come behind the work record.
  if (kind.name == "AUTHORS") {
    // The loop uses the same numbers as the units, so AID=DB4 in the work record meets ID=DB4
    // here. Each author record starts with an FS and goes after the whole fixture, which means
    // that for AUTHORS a copy costs far more bytes than its unit alone.
    for (int i = 0; i < n; ++i) {
      r.push_back(kFS);
      AppendPiece(r, "_DBNAME_=NAME|ID=DB#|TYPE=p|DATE=1900-1980|PLACE=東京|", i);
    }
  }
  return r;
}

int CopiesWithin(const RepeatedKind& kind, size_t size) {
  // The units grow with the number's digits: measured at a large n and
  // then stepped down until the record fits.
  const size_t base = RecordRepeating(kind, 0).size();
  // The base contains the fixture, prefix and suffix, so the difference is the cost of 1000 copies
  // only, with any author records included.
  const size_t at1000 = RecordRepeating(kind, 1000).size() - base;
  // The ISBN unit has 31 fixed bytes and two numbers. Numbers 0 to 999 have 2890 digits in all, so
  // 1000 copies take 31000 + 2 * 2890 = 36780 bytes, or 36.78 each. Copies with five-digit numbers
  // take 41, so for a large size the estimate comes out too high. The loop then takes off a
  // fiftieth plus one, 1000 to 979 for example; the plus one keeps it moving when n is below 50.
  int n = static_cast<int>(static_cast<double>(size - base) / (static_cast<double>(at1000) / 1000));
  while (n > 0 && RecordRepeating(kind, n).size() > size) n -= n / 50 + 1;
  return n;
}

}  // namespace bench_records
