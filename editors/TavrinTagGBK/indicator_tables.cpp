/*
 * Holds two fixed lists of tags with the values their indicators may take, and fills the caller's
 * table with one of them. The values are plain strings that the dialog splits at "," and cuts to
 * their first byte, so the separators and the order of values matter as much as the wording.
 * Lookup walks the filled table and returns a pointer into it; a table that was not loaded knows
 * no tag.
 */
#include "indicator_tables.h"

namespace editors {
namespace {

// One blank: the tag does not define the indicator.
const char* const kUndefined = " ";
// The text after "-" is for the reader; the byte before it is what goes into the field. A meaning
// must not contain an ASCII comma, since it would be split into two choices there; "、" does no
// harm.
const char* const kSearchable = "0-无检索意义,1-有检索意义";
const char* const kLinkNote = "0-不作附注,1-作附注";
const char* const kPersonalName = "0-名称按名著录或直录,1-名称按姓氏著录";
// The first value doubles as the default when the user types a new tag, so putting another value
// in front would change what such fields start with.
const char* const kCorporateName = "0-名称以倒序方式著录,1-名称以地区或辖区著录,2-名称以直序方式著录";

// Rows point at string literals; Fill copies them into the std::string members of IndicatorEntry.
struct Row {
  const char* tag;
  const char* first;
  const char* second;
};

// Clearing first makes a second load replace the table instead of adding to it. Rows beyond
// kMaxIndicatorRows are dropped without a message.
void Fill(std::vector<IndicatorEntry>& table, std::initializer_list<Row> rows) {
  table.clear();
  for (const Row& r : rows)
    if (table.size() < kMaxIndicatorRows) table.push_back(IndicatorEntry{r.tag, r.first, r.second});
}

}  // namespace

// The list has 75 rows, so five more fit under the limit of 80. Tags 321 and 856 start with " -",
// a real choice whose value is a blank; it differs from kUndefined, which is the blank alone. In
// 606 the blank choice comes last, so its default is "0".
void LoadBookIndicators(std::vector<IndicatorEntry>& table) {
  Fill(table, {
      {"001", kUndefined, kUndefined},
      {"005", kUndefined, kUndefined},
      {"071", "0-发行号,1-母模号,2-印版号,3-其它(印刷乐谱)", "0-无附注,1-有附注"},
      {"101", "0-原著,1-译著,2-含译著(摘要除外)", kUndefined},
      {"122", "0-单日期,1-多个单一日期,2-日期范围", kUndefined},
      {"123", "0-比例尺不确定,1-单一比例尺,2-多种比例尺,3-比例尺范围,4-近似比例尺", kUndefined},
      {"200", kSearchable, kUndefined},
      {"207", kUndefined, "0-格式化,1-未格式化"},
      {"225", "0-与检索点形式不同,1-不提供检索点,2-与检索点形式相同", kUndefined},
      {"321", " -无信息提供,0-索引、摘要范围,1-书目、目录出处", kUndefined},
      {"327", "0-不完整的内容附注,1-完整的内容附注", kUndefined},
      {"410", kUndefined, kLinkNote},
      {"411", kUndefined, kLinkNote},
      {"421", kUndefined, kLinkNote},
      {"422", kUndefined, kLinkNote},
      {"423", kUndefined, kLinkNote},
      {"430", kUndefined, kLinkNote},
      {"431", kUndefined, kLinkNote},
      {"432", kUndefined, kLinkNote},
      {"433", kUndefined, kLinkNote},
      {"434", kUndefined, kLinkNote},
      {"435", kUndefined, kLinkNote},
      {"436", kUndefined, kLinkNote},
      {"437", kUndefined, kLinkNote},
      {"440", kUndefined, kLinkNote},
      {"441", kUndefined, kLinkNote},
      {"442", kUndefined, kLinkNote},
      {"443", kUndefined, kLinkNote},
      {"444", kUndefined, kLinkNote},
      {"445", kUndefined, kLinkNote},
      {"446", kUndefined, kLinkNote},
      {"447", kUndefined, kLinkNote},
      {"448", kUndefined, kLinkNote},
      {"451", kUndefined, kLinkNote},
      {"452", kUndefined, kLinkNote},
      {"453", kUndefined, kLinkNote},
      {"454", kUndefined, kLinkNote},
      {"455", kUndefined, kLinkNote},
      {"456", kUndefined, kLinkNote},
      {"461", kUndefined, kLinkNote},
      {"462", kUndefined, kLinkNote},
      {"463", kUndefined, kLinkNote},
      {"464", kUndefined, kLinkNote},
      {"470", kUndefined, kLinkNote},
      {"481", kUndefined, kLinkNote},
      {"482", kUndefined, kLinkNote},
      {"488", kUndefined, kLinkNote},
      {"500", kSearchable, "0-统一题名来是主要款目,1-统一题名是主要款目"},
      {"501", "0-全集,1-选集,2-文选", kUndefined},
      {"510", kSearchable, kUndefined},
      {"512", kSearchable, kUndefined},
      {"513", kSearchable, kUndefined},
      {"514", kSearchable, kUndefined},
      {"515", kSearchable, kUndefined},
      {"516", kSearchable, kUndefined},
      {"517", kSearchable, kUndefined},
      {"518", kSearchable, kUndefined},
      {"520", kSearchable, kUndefined},
      {"530", "0-与正题名相同,1-与正题名不同", kUndefined},
      {"532", kSearchable, "0-首字母缩略词,1-数字,2-缩写词,3-其它非罗马符等"},
      {"540", kSearchable, kUndefined},
      {"541", kSearchable, kUndefined},
      {"545", kSearchable, kUndefined},
      {"600", kUndefined, kPersonalName},
      {"601", "0-团体名称,1-会议", kCorporateName},
      {"606", "0-未指定级别,1-主要词,2-次要词, -无适用的信息", kUndefined},
      {"610", "0-未指定级别,1-主要词,2-次要词", kUndefined},
      {"700", kUndefined, kPersonalName},
      {"701", kUndefined, kPersonalName},
      {"702", kUndefined, kPersonalName},
      {"710", kUndefined, kCorporateName},
      {"711", kUndefined, kCorporateName},
      {"712", kUndefined, kCorporateName},
      {"801", kUndefined, "0-原始编目机构,1-转录机构,2-修改机构,3-发行机构"},
      {"856", " -无信息提供,0-电子邮件,1-文件传输协议,2-远程登录,3-拨号入网,4-超文本传输协议,7-检索方法在@y说明", kUndefined},
  });
}

// A tag can mean something else here than in the book table: 200 defines its second indicator here
// but its first there, so the two lists cannot be merged.
void LoadAuthorIndicators(std::vector<IndicatorEntry>& table) {
  Fill(table, {
      {"200", kUndefined, "01"},
      {"210", "01", "2"},
      {"300", "0", kUndefined},
      {"305", kUndefined, "0"},
      {"400", kUndefined, "0"},
      {"410", kUndefined, "0"},
      {"500", kUndefined, "0"},
      {"510", kUndefined, "0"},
      {"801", kUndefined, "01"},
  });
}

// The pointer refers to an element of table and is no longer valid after the table is loaded
// again. Unknown tags are normal input, so callers have to test for nullptr; a partial tag such as
// "20" matches nothing.
const IndicatorEntry* FindIndicators(const std::vector<IndicatorEntry>& table, const std::string& tag) {
  for (const auto& row : table)
    if (row.tag == tag) return &row;
  return nullptr;
}

}  // namespace editors
