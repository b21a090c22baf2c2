// The subject lists and fields through the real TavrinTransSeries plug-in:
// missing list files turn the answer into the list errors; present ones,
// with either line end, decide the fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fs/fs.h"
#include "platform/plugin/plugin.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

constexpr char RS = 0x1E;
constexpr char FS = 0x1C;
constexpr char ESC = 0x1B;

const char* const kLists[] = {"Year-Z",   "Book-J", "Zone-Y",      "Person-A",
                              "Family-A", "Unit-A", "Write-Format"};

std::string ListFile(const std::string& name) { return "Config/List(" + name + ").txt"; }

// A serial record with one <SH> group per heading (kind K, system BSH).
std::string SerialWith(const std::vector<std::string>& headings) {
  std::string text = "_DBNAME_=SERIAL";
  text.append(1, RS).append("ID=AN00000001");
  for (const std::string& h : headings) {
    const std::vector<std::string> items = {"<SH>", "SHK=K", "SHD=" + h, "SHR=R", "SHT=BSH",
                                            "</SH>"};
    for (const std::string& item : items) text.append(1, RS).append(item);
  }
  return text.append(1, RS);
}

std::string Convert(const testing_support::TempAppDir& app, const std::string& record) {
  plugin::CallResult r =
      plugin::CallPlugin(app.path(), "TavrinTransSeries", app.path() + "◎" + record);
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  return r.answer;
}

// The 6xx fields (tag + text) of a "$QRN$C=" answer.
std::vector<std::string> SubjectFields(const std::string& answer) {
  std::vector<std::string> out;
  const std::string marc = answer.substr(0, answer.find(FS));
  for (size_t p = marc.find(RS); p != std::string::npos;) {
    const size_t next = marc.find(RS, p + 1);
    const std::string field = marc.substr(p + 1, next == std::string::npos ? next : next - p - 1);
    if (field[0] == '6') out.push_back(field);
    p = next;
  }
  return out;
}

TEST(SubjectsPluginTest, EachMissingListIsNamed) {
  for (const std::string missing : kLists) {
    SCOPED_TRACE(missing);
    testing_support::TempAppDir app;
    for (const std::string name : kLists) {
      if (name != missing) app.Write(ListFile(name), "");
    }
    EXPECT_EQ("$QRN$W=List(" + missing + ").txt" + ESC, Convert(app, SerialWith({"日本"})));
  }
}

TEST(SubjectsPluginTest, MissingListNamedForEveryGroup) {
  testing_support::TempAppDir app;
  for (const std::string name : kLists) {
    if (name != "Person-A") app.Write(ListFile(name), "");
  }
  const std::string one = std::string("List(Person-A).txt") + ESC;
  EXPECT_EQ("$QRN$W=" + one + one + one, Convert(app, SerialWith({"A", "B", "C"})));
  // Without <SH> groups no list is read, so nothing is missing.
  EXPECT_EQ(0u, Convert(app, SerialWith({})).rfind("$QRN$C=", 0));
}

TEST(SubjectsPluginTest, ListLineEndsAndTheFieldsTheyDecide) {
  testing_support::TempAppDir app;
  for (const std::string name : kLists) app.Write(ListFile(name), "");
  // CR LF lines, the last without its line end.
  app.Write(ListFile("Zone-Y"), "東京\r\n大阪");
  app.Write(ListFile("Unit-A"), "国立国会図書館\n");
  app.Write(ListFile("Write-Format"), "ー\t-\r\n");
  const std::string answer = Convert(app, SerialWith({"東京", "大阪", "国立国会図書館", "日本ー歴史"}));
  ASSERT_EQ(0u, answer.rfind("$QRN$C=", 0)) << testing_support::Readable(answer);
  // In tag order.
  const std::vector<std::string> expected = {
      "60102@a国立国会図書館@AR@2BSH",
      "6060 @a日本@AR@x歴史@2BSH",  // "ー" became "-", then the subdivision mark
      "607  @a東京@AR@2BSH",
      "607  @a大阪@AR@2BSH",
  };
  const std::vector<std::string> actual = SubjectFields(answer.substr(7));
  ASSERT_EQ(expected.size(), actual.size()) << testing_support::Readable(answer);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_GBK_EQ(expected[i], actual[i]);
}


// One load of the library converts many records; each sees the lists as
// they are at its start: edited, replaced by rename, deleted, made again.
TEST(SubjectsPluginTest, ListChangesSeenWithinOneLoad) {
  testing_support::TempAppDir app;
  for (const std::string name : kLists) app.Write(ListFile(name), "");
  std::unique_ptr<plugin::Library> library = plugin::Library::Load(app.path(), "TavrinTransSeries");
  ASSERT_TRUE(library);
  auto fieldOf = [&] {
    const std::string answer =
        library->CallDialog(app.path() + "◎" + SerialWith({"東京"})).answer;
    if (answer.rfind("$QRN$C=", 0) != 0) return answer;
    const std::vector<std::string> fields = SubjectFields(answer.substr(7));
    return fields.size() == 1 ? fields[0] : answer;
  };
  const std::string place = "607  @a東京@AR@2BSH";
  const std::string topic = "6060 @a東京@AR@2BSH";
  const std::string zone = app.File(ListFile("Zone-Y"));
  struct Step {
    const char* what;
    bool (*change)(const std::string& zone);
    const std::string& field;
  };
  const Step steps[] = {
      {"as written", [](const std::string&) { return true; }, topic},
      {"edited", [](const std::string& z) { return fs::WriteFile(z, "東京\r\n"); }, place},
      {"replaced", [](const std::string& z) { return fs::WriteFileAtomic(z, "大阪\r\n"); }, topic},
      {"appended", [](const std::string& z) { return fs::AppendFile(z, "東京\r\n"); }, place},
      {"emptied", [](const std::string& z) { return fs::WriteFile(z, ""); }, topic},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(step.change(zone));
    for (int again = 0; again < 3; ++again) EXPECT_GBK_EQ(step.field, fieldOf());
  }
  ASSERT_TRUE(fs::RemoveFile(zone));
  EXPECT_EQ("$QRN$W=List(Zone-Y).txt" + std::string(1, ESC), fieldOf());
  EXPECT_EQ("$QRN$W=List(Zone-Y).txt" + std::string(1, ESC), fieldOf());
  app.Write(ListFile("Zone-Y"), "東京");
  EXPECT_GBK_EQ(place, fieldOf());
}

// Whatever the library opens to follow the lists is given back when it is
// unloaded, however often it is loaded.
TEST(SubjectsPluginTest, NoDescriptorOutlivesTheLibrary) {
  testing_support::TempAppDir app;
  for (const std::string name : kLists) app.Write(ListFile(name), "");
  auto openDescriptors = [] { return fs::List("/proc/self/fd").size(); };
  const size_t before = openDescriptors();
  for (int cycle = 0; cycle < 40; ++cycle) {
    std::unique_ptr<plugin::Library> library =
        plugin::Library::Load(app.path(), "TavrinTransSeries");
    ASSERT_TRUE(library);
    for (int call = 0; call < 3; ++call)
      ASSERT_EQ(0u, library->CallDialog(app.path() + "◎" + SerialWith({"A"})).answer.rfind(
                        "$QRN$C=", 0));
  }
  EXPECT_EQ(before, openDescriptors());
}

// An <SH> group without SHT= writes "@2_END_", which the converter reports.
TEST(SubjectsPluginTest, AbsentSystemIsReported) {
  testing_support::TempAppDir app;
  for (const std::string name : kLists) app.Write(ListFile(name), "");
  std::string record = "_DBNAME_=SERIAL";
  for (const char* item : {"<SH>", "SHK=K", "SHD=日本", "SHR=ニホン", "</SH>"})
    record.append(1, RS).append(item);
  record.push_back(RS);
  const std::string answer = Convert(app, record);
  const std::vector<std::string> fields = SubjectFields(answer.substr(7));
  ASSERT_EQ(1u, fields.size()) << testing_support::Readable(answer);
  EXPECT_GBK_EQ("6060 @a日本@Aニホン@2_END_", fields[0]);
  EXPECT_EQ(std::string("记录中发现_END_") + ESC, answer.substr(answer.find(FS) + 1));
}

}  // namespace
