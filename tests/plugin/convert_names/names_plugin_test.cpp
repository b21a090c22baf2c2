// Serial records through the TavrinTransSeries plug-in, loaded as a shared
// library: the name, note, link and related-title fields of the answer,
// compared field by field with texts derived by hand from the rules.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "convert/engine/record_text.h"
#include "platform/plugin/plugin.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"
#include "tests/unit/convert_engine/nii_fixture.h"

namespace {

using testing_support::Readable;
using Field = std::pair<std::string, std::string>;  // tag, field text

struct Answer {
  std::string record, warnings;
};

// The subject builder reads the configuration lists of the application
// folder; the delivered ones are used, and an empty one stands in for a list
// the folder does not ship yet.
Answer Convert(const std::string& recordText) {
  testing_support::TempAppDir app(true);
  for (const char* list : {"Person-A", "Family-A", "Unit-A", "Zone-Y", "Year-Z", "Book-J",
                           "Write-Format"}) {
    const std::string file = std::string("Config/List(") + list + ").txt";
    if (!app.Exists(file)) app.Write(file, "");
  }
  plugin::CallResult r =
      plugin::CallPlugin(app.path(), "TavrinTransSeries", app.path() + "◎" + recordText);
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  const std::string prefix = "$QRN$C=";
  EXPECT_EQ(0u, r.answer.find(prefix)) << Readable(r.answer);
  const size_t fs = r.answer.find('\x1C');
  if (r.answer.find(prefix) != 0 || fs == std::string::npos) return {};
  return {r.answer.substr(prefix.size(), fs - prefix.size()), r.answer.substr(fs + 1)};
}

// The fields of the record whose tags this test looks at, in record order.
std::vector<Field> FieldsOf(const std::string& record, const std::set<std::string>& tags) {
  std::vector<Field> out;
  size_t p = record.find('\x1E', 24);
  while (p != std::string::npos) {
    size_t next = record.find('\x1E', p + 1);
    std::string field = record.substr(p + 1, next == std::string::npos ? next : next - p - 1);
    if (field.size() >= 3 && tags.count(field.substr(0, 3)))
      out.emplace_back(field.substr(0, 3), field.substr(3));
    p = next;
  }
  return out;
}

std::vector<Field> Expected(std::initializer_list<std::pair<const char*, const char*>> fields) {
  std::vector<Field> out;
  for (const auto& [tag, text] : fields) out.emplace_back(tag, text);
  return out;
}

void ExpectFields(const std::vector<Field>& expected, const std::vector<Field>& actual) {
  for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const std::string e = i < expected.size() ? expected[i].first + Readable(expected[i].second) : "(none)";
    const std::string a = i < actual.size() ? actual[i].first + Readable(actual[i].second) : "(none)";
    EXPECT_EQ(e, a) << "field " << i;
  }
}

const std::set<std::string> kTags = {"300", "327", "410", "423", "430", "431", "434", "440",
                                     "441", "444", "500", "510", "513", "514", "516", "517",
                                     "520", "530", "540", "541", "701", "702", "711", "712"};

// The rows of the variant table that the expected texts rely on: the names
// and role words of the fixture keep their form, but for 編, 訳 and 較.
TEST(NamesPluginTest, PinnedTableRows) {
  convert::ConversionState state;
  convert::BuildVariantTable(state);
  convert::CRecordText rt(state);
  for (std::string word : {"山田太郎", "田中一", "佐藤花子", "木村次郎", "文学会", "著", "Smith"})
    EXPECT_GBK_EQ(word, rt.SimplifyCharacters(word));
  EXPECT_GBK_EQ("编", rt.SimplifyCharacters("編"));
  EXPECT_GBK_EQ("译", rt.SimplifyCharacters("訳"));
  EXPECT_GBK_EQ("比较", rt.SimplifyCharacters("比較"));
}

TEST(NamesPluginTest, SerialWithSeveralAuthorsLinksAndVariantTitles) {
  const Answer a = Convert(engine_test::LoadNiiFixture("names/serial_several_authors.txt"));
  ExpectFields(
      Expected({
          {"300", "  @a季刊"},
          {"300", "  @a英文タイトル: Comparative literature studies"},
          {"300", "  @a背表紙タイトル: 比較文学"},
          {"327", "1 @a序論 : 研究の方法 / 山田太郎 ; 木村次郎"},
          {"410", " 0@12001 @a比較文学叢書@Aヒカク ブンガク ソウショ@f比較文学会編@v3"},
          {"423", " 0@12001 @a別冊@1701 0@a山田太郎"},
          {"430", " 1@1035  @a(NII)AN19990001@12001 @a比較文学@f比較文学会編"},
          {"444", " 1@1035  @a(NII)AN20100001@12001 @a比較文学研究@i年報"},
          {"500", "11@a比較文学研究 (東京)@3EA20000001"},
          {"500", "1 @aComparative literature studies@mJapanese"},
          {"510", "  @aComparative literature studies"},
          {"516", "1 @a比較文学@Aヒカク ブンガク"},
          {"517", "1 @a序論@Aジョロン@e研究の方法"},
          {"530", "1 @aヒカクブンガクケンキュウ"},
          // Dates from the author record; the heading's own dates win.
          {"701", " 0@a山田太郎,@Aヤマダ タロウ@f1950-@3DA20000001@4编"},
          {"701", " 0@a田中一,@Aタナカ ハジメ@f1960-@3DA20000002@4编"},
          // The role changes: 702 for the rest of the record.
          {"702", " 0@a佐藤花子@Aサトウ ハナコ@3DA20000003@4译"},
          {"702", " 0@a木村次郎@Aキムラ ジロウ@3DA20000004"},
          {"702", " 1@aSmith,@bJohn@gJohn Henry,@f1940-@3DA20000006@4著"},
          // The body is named only in the series statement: 712 at once.
          {"712", "02@a比較文学会@Aヒカク ブンガクカイ@3DA20000005@4编"},
      }),
      FieldsOf(a.record, kTags));
  EXPECT_GBK_EQ(std::string("◆[@m?]500字段子字段及语种\x1B"
                    "●[山田太郎]增加责任者\x1B●[田中一]增加责任者\x1B●[佐藤花子]增加责任者\x1B"
                    "●[木村次郎]增加责任者\x1B●[Smith John John Henry]增加责任者\x1B"
                    "●[比較文学会]增加责任者\x1B"),
                a.warnings);
}

// The serial of the stand-in catalogue with its author record. Its <AL>
// group has no TYPE= of its own: the author record's TYPE=c, merged in
// behind the AID=, makes it a body (711); its role is the rest of the 200 $f
// behind the heading, in the simplified form the responsibility list holds.
TEST(NamesPluginTest, CatalogueSerialNotesAndLink) {
  const std::string text = engine_test::LoadNiiFixture("../nii/SERIAL/AN00005281.txt") + "\x1C" +
                           engine_test::LoadNiiFixture("../nii/NAME/DA00021940.txt");
  const Answer a = Convert(text);
  ExpectFields(Expected({
                   {"300", "  @a月刊"},
                   {"300", "  @a出版者変更: 日本文庫協会 (1号-)→日本図書館協会"},
                   {"430", " 1@1035  @a(NII)AN00005270@12001 @a日本文庫協会会報"},
                   {"711", "02@a日本図書館協会@Aニホン トショカン キョウカイ@3DA00021940@4[编]"},
               }),
               FieldsOf(a.record, kTags));
  EXPECT_EQ("●[日本図書館協会]增加责任者\x1B", a.warnings);
}

// A ceased monthly of the stand-in catalogue: notes only.
TEST(NamesPluginTest, CatalogueSerialNotesOnly) {
  const Answer a = Convert(engine_test::LoadNiiFixture("../nii/SERIAL/AN10474830.txt"));
  ExpectFields(Expected({{"300", "  @a月刊"}, {"300", "  @a休刊: 2019年12月"}}),
               FieldsOf(a.record, kTags));
}

}  // namespace
