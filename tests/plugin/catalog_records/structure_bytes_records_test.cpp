// An NII title holding the bytes that give answers and exchange records
// their shape, through the real monograph converter and a save into an
// exchange file whose last save was cut off: every field of the answer and
// of the saved record stays whole, for the outside readers that run next.
#include <gtest/gtest.h>

#include <fstream>

#include "catalog/conversion_list.h"
#include "catalog/exchange_file.h"
#include "catalog/iso2709.h"
#include "catalog/nii_answer.h"
#include "catalog/record.h"
#include "common/contracts/converter_call.h"
#include "platform/fs/fs.h"
#include "platform/plugin/plugin.h"
#include "tests/support/converted_records.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::NiiRecordFixture;

const std::string kOut = std::string(TAVRIN_BINARY_DIR) + "/tests/plugin/catalog_records/";

// The monograph with its authors, its title value replaced.
std::string BookWithTitle(const std::string& title) {
  std::vector<std::string> authors;
  std::string text = NiiRecordFixture("nii/BOOK/BA40226613.txt", &authors);
  const size_t value = text.find("\x1ETRD=") + 5;
  text.replace(value, text.find('\x1E', value) - value, title);
  for (const std::string& author : authors) text += "\x1C" + NiiRecordFixture("nii/NAME/" + author + ".txt");
  return text;
}

// The tags of the record in order, each data field with its subfield count.
std::string TagLine(const catalog::Record& record) {
  std::string line;
  for (const catalog::Field& f : record.fields)
    line += (line.empty() ? "" : " ") + f.tag() + (f.HasIndicators() ? ":" + std::to_string(f.subfields().size()) : "");
  return line;
}

TEST(StructureBytesRecordsTest, ControlBytesOfATitleNeverReachAFieldOrTheSavedRecord) {
  testing_support::TempAppDir app(true);
  const std::string title = "吾輩は猫である\x1DG\x1FU\x1B" "E\tT / 夏目漱石著";
  plugin::CallResult r = plugin::CallPlugin(app.path(), "TavrinTransBooks", app.path() + "◎" + BookWithTitle(title));
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  ASSERT_EQ(0u, r.answer.rfind("$QRN$C=", 0)) << testing_support::Readable(r.answer);
  const contracts::ConvertedRecord parts = contracts::SplitConverted(r.answer.substr(7));

  // The record converts, with blanks for the bytes; TAB is no such byte.
  const catalog::Record record = catalog::FromRecordText(parts.record);
  const catalog::Field* field200 = nullptr;
  for (const catalog::Field& f : record.fields) {
    EXPECT_EQ(std::string::npos, f.Body().find_first_of("\x1B\x1C\x1D\x1F")) << f.tag();
    if (f.tag() == "200") field200 = &f;
  }
  ASSERT_NE(nullptr, field200);
  EXPECT_NE(std::string::npos, field200->Body().find("@a吾輩は猫である G U E\tT")) << testing_support::Readable(field200->Body());
  EXPECT_NE(std::string::npos, field200->Body().find("@f夏目漱石著")) << testing_support::Readable(field200->Body());
  EXPECT_NE(std::string::npos, parts.warnings.find("NII数据中的控制字符已改为空格：[TRD]\x1B"))
      << testing_support::Readable(parts.warnings);

  // Saved behind a whole record and one cut off in its middle.
  const catalog::IsoBuild iso = catalog::BuildIsoRecord(record);
  ASSERT_TRUE(iso.ok()) << testing_support::Readable(iso.Message());
  const std::string isoFile = kOut + "structure_bytes.iso";
  ASSERT_TRUE(fs::WriteFile(isoFile, iso.record + "\r\n" + iso.record.substr(0, iso.record.size() / 2)));
  ASSERT_EQ(catalog::ExchangeAppend::Saved, catalog::AppendToExchangeFile(isoFile, iso.record));
  std::ofstream tags(kOut + "structure_bytes.tags", std::ios::binary);
  tags << TagLine(record) << "\n" << TagLine(record) << "\n";
  ASSERT_TRUE(tags.good());
}

// An FS in a title of an NII answer: the record list keeps the record
// whole, the converter blanks the byte and says so, and the authors behind
// the record still bring their dates.
TEST(StructureBytesRecordsTest, AnFsInATitleNeverCutsTheRecordFromItsAuthors) {
  testing_support::TempAppDir app(true);
  std::vector<std::string> authors;
  std::string record = NiiRecordFixture("nii/BOOK/BA40226613.txt", &authors);
  const size_t value = record.find("\x1ETRD=") + 5;
  record.insert(value + std::string("日本語").size(), "\x1C");
  std::string answer = "--XXTS: " + record + "\n";
  for (const std::string& author : authors) answer += "--GFSM: " + NiiRecordFixture("nii/NAME/" + author + ".txt") + "\n";
  const catalog::ConversionList list = catalog::BuildConversionList(catalog::ReadNiiAnswer(answer));
  plugin::CallResult r =
      plugin::CallPlugin(app.path(), list.bibliographic.converter, app.path() + "◎" + list.bibliographic.recordText);
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  const contracts::ConvertedRecord parts = contracts::SplitConverted(r.answer.substr(7));
  EXPECT_NE(std::string::npos, parts.record.find("\x1E" "2001 @a日本語 の歴史")) << testing_support::Readable(parts.record);
  EXPECT_NE(std::string::npos, parts.record.find("\x1E" "701 0@a山口明穂,@Aヤマグチ アキホ@f1935-"))
      << testing_support::Readable(parts.record);
  EXPECT_NE(std::string::npos, parts.warnings.find("NII数据中的控制字符已改为空格：[TRD]\x1B"))
      << testing_support::Readable(parts.warnings);
}

// Why the NII client drops the CR before each LF of a reply: a CR kept in
// the reply lines would end every value of the record text, and the
// converter copies values into the fields as they are, so the CR reaches
// the saved record (and the author id, which is read from the same lines).
TEST(StructureBytesRecordsTest, ACrLeftOnTheReplyLinesWouldReachTheSavedRecord) {
  testing_support::TempAppDir app(true);
  std::string text = NiiRecordFixture("nii/BOOK/BA40226613.txt");
  for (size_t rs = text.find('\x1E'); rs != std::string::npos; rs = text.find('\x1E', rs + 2)) text.insert(rs, "\r");
  plugin::CallResult r = plugin::CallPlugin(app.path(), "TavrinTransBooks", app.path() + "◎" + text);
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  ASSERT_EQ(0u, r.answer.rfind("$QRN$C=", 0)) << testing_support::Readable(r.answer);
  const catalog::Record record = catalog::FromRecordText(contracts::SplitConverted(r.answer.substr(7)).record);
  std::string withCr;
  for (const catalog::Field& f : record.fields)
    if (f.Body().find('\r') != std::string::npos) withCr += (withCr.empty() ? "" : " ") + f.tag();
  // The coded field 100 holds CRs in its places, an empty edition item
  // gives a field 205 of a CR, and the ISBN reads as a cancelled one.
  EXPECT_EQ("001 010 035 100 102 205 300 300 801", withCr) << testing_support::Readable(r.answer);
  EXPECT_NE(std::string::npos, r.answer.find("\x1C◆[@z?]注销或错误ISBN\x1B")) << testing_support::Readable(r.answer);
  const catalog::IsoBuild iso = catalog::BuildIsoRecord(record);
  ASSERT_TRUE(iso.ok()) << testing_support::Readable(iso.Message());
  EXPECT_NE(std::string::npos, iso.record.find("\x1F" "a4000028588\r"));
}

}  // namespace
