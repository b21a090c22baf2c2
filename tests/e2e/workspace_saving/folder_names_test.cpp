// File names in Chinese on the whole road: the application folder named in
// Chinese (the program keeps it as GBK, the disk names it in UTF-8), an
// exchange file in a Chinese folder named in System.txt or picked in the
// save-file chooser, and a working folder whose name has no GBK form.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalog/iso2709.h"
#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"
#include "platform/ui/ui.h"
#include "tests/e2e/workspace_saving/saving_road.h"
#include "workstation/app/run_main_dialog.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_rows.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
namespace stdfs = std::filesystem;
using namespace workstation;

const std::string kUnion = "CPYYYYYYYYYYN";
// The same account with the settings right (position 12) open.
const std::string kWithSettings = "CPYYYYYYYYYYYN";

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class FolderNamesTest : public SavingRoadTest {
 protected:
  using SavingRoadTest::SavingRoadTest;
  // Log-in, search, holdings, save to the exchange file; the rows saved.
  static hl::Script SaveRoad(const std::string& flags, std::vector<catalog::RecordRow>& saved) {
    hl::Script s = LogInAndSearch(flags);
    s.Type(IDC_CLASS_NUMBER, "I313.45")
        .Command(ID_SUBMIT_HOLDINGS)
        .Expect("CMainDialog")
        .Command(ID_SAVE_BIB)
        .Expect("CMainDialog")
        .Do([&saved](ui::Dialog& d) { saved = ShownRecords(d).bib.rows(); })
        .Close();
    return s;
  }
};

std::string IsoOf(const std::vector<catalog::RecordRow>& rows) {
  catalog::IsoBuild built = catalog::BuildIsoRecord(catalog::RecordFromRows(rows));
  EXPECT_TRUE(built.ok()) << built.Message();
  return built.record + "\r\n";
}

std::string ReadDisk(const std::string& diskPath) {
  std::ifstream in(diskPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ChineseApplicationFolder : public FolderNamesTest, public testing::WithParamInterface<std::string> {
 protected:
  ChineseApplicationFolder() : FolderNamesTest(GetParam()) {}
};

// A name that ends in an odd run of bytes of 0x80 or more ("书": E4 B9 A6)
// once put the folder's last byte and the first byte of the piece separator
// together; an even one ("图书馆") did not.
TEST_P(ChineseApplicationFolder, TheWholeRoadRunsFromIt) {
  SeedAccount(kUnion);
  StartServers({"--library", kLibrary});
  std::vector<catalog::RecordRow> saved;
  std::string folderSeen;
  hl::Script s = SaveRoad(kUnion, saved);
  RunMain(s, [&](CMainDialog& d) { folderSeen = d.state().folder.path(); });
  EXPECT_EQ(AppFolder(), folderSeen);
  // GBK inside the program, the disk's UTF-8 outside.
  EXPECT_NE(app_.path(), folderSeen);
  EXPECT_EQ(app_.path(), fs::ToDisk(folderSeen));
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(IsoOf(saved), app_.Read("Storage/jpmarcsm.iso"));
  ASSERT_FALSE(hl::MessageBoxes().empty());
  EXPECT_EQ("记录已正确保存入通讯格式文件\r\n", hl::MessageBoxes().back().text);
  for (const auto& box : hl::MessageBoxes()) EXPECT_EQ(std::string::npos, box.title.find("系统异常")) << box.text;
  EXPECT_EQ(1u, RecordLog().size());
}

INSTANTIATE_TEST_SUITE_P(Names, ChineseApplicationFolder, testing::Values(Utf8(u8"书"), Utf8(u8"图书馆")),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.index == 0 ? std::string("EndingInAnOddRun") : std::string("EndingInAnEvenRun");
                         });

class ChineseSaveFolder : public FolderNamesTest {};

TEST_F(ChineseSaveFolder, AnExchangeFileNamedInSystemTxtIsSavedThere) {
  stdfs::create_directories(app_.path() + Utf8(u8"/书目"));
  const std::string absolute = AppFolder() + "/书目/绝对.iso";
  struct Case {
    const char* name;
    std::string setting;           // GBK, as System.txt holds it
    std::string onDisk;            // where the record must land
  } cases[] = {
      {"relative to the application folder", "书目/sm.iso", app_.path() + Utf8(u8"/书目/sm.iso")},
      {"absolute", absolute, app_.path() + Utf8(u8"/书目/绝对.iso")},
  };
  SeedAccount(kUnion);
  StartServers({"--library", kLibrary});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSetting("SaveISOsm", c.setting);
    std::vector<catalog::RecordRow> saved;
    RunMain(SaveRoad(kUnion, saved));
    ASSERT_FALSE(hl::MessageBoxes().empty());
    EXPECT_EQ("记录已正确保存入通讯格式文件\r\n", hl::MessageBoxes().back().text);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(IsoOf(saved), ReadDisk(c.onDisk));
  }
}

TEST_F(ChineseSaveFolder, AnExchangeFilePickedInTheChooserIsSavedThere) {
  // Two drives for the chooser: on the first the file lies in a folder
  // whose name has no GBK form, on the second in a folder named in Chinese.
  const std::string unnamed = app_.path() + Utf8(u8"/a-盘"), named = app_.path() + Utf8(u8"/b-盘");
  const std::string unnamedFile = unnamed + Utf8(u8"/한글/jpmarcsm.iso");
  stdfs::create_directories(stdfs::path(unnamedFile).parent_path());
  std::ofstream(unnamedFile).flush();
  stdfs::create_directories(named + Utf8(u8"/书目"));
  std::ofstream(named + Utf8(u8"/书目/jpmarcsm.iso")).flush();
  ::setenv("TAVRIN_DRIVES", (unnamed + ":" + named).c_str(), 1);
  SeedAccount(kWithSettings);
  StartServers({"--library", kLibrary});
  constexpr int kPages = 1002, kSaveSettings = 1001, kBrowseIso = 1208, kIsoEdit = 1207;
  std::vector<std::string> drives, unnamedHits, namedHits;
  std::string edit;
  auto hitsInto = [](std::vector<std::string>& into) {
    return [&into](ui::Dialog& d) {
      for (int r = 0; r < d.Item(1001).RowCount(); ++r) into.push_back(d.Item(1001).CellText(r, 0));
    };
  };
  hl::Script s = LogInAndSearch(kWithSettings);
  s.Command(ID_SETTINGS)
      .Expect("系统设置")
      .SelectTab(kPages, 1)
      .Click(kBrowseIso)
      .Expect("CSaveFileChooserDialog")
      .Do([&](ui::Dialog& d) { drives = d.Item(1000).items(); })
      .Pick(1000, 0)
      .Do(hitsInto(unnamedHits))
      .ClickRow(1001, 0)   // shown with the mark: the chooser stays open
      .Expect("CSaveFileChooserDialog")
      .Pick(1000, 1)
      .Do(hitsInto(namedHits))
      .ClickRow(1001, 0)
      .Expect("系统设置")
      .Do([&](ui::Dialog& d) { edit = d.GetItemText(kIsoEdit); })
      .Wait(150)
      .Click(kSaveSettings)
      .Click(ui::IDCANCEL)
      .Expect("CMainDialog")
      .Close();
  RunMain(s);
  ::unsetenv("TAVRIN_DRIVES");
  const std::string unnamedDrive = AppFolder() + "/a-盘", namedDrive = AppFolder() + "/b-盘";
  EXPECT_EQ((std::vector<std::string>{unnamedDrive, namedDrive}), drives);
  EXPECT_EQ((std::vector<std::string>{unnamedDrive + "/?\?/jpmarcsm.iso"}), unnamedHits);
  EXPECT_EQ((std::vector<std::string>{namedDrive + "/书目/jpmarcsm.iso"}), namedHits);
  EXPECT_EQ(namedDrive + "/书目/jpmarcsm.iso", edit);

  // The settings take effect at the next start.
  std::vector<catalog::RecordRow> saved;
  RunMain(SaveRoad(kWithSettings, saved));
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(IsoOf(saved), ReadDisk(named + Utf8(u8"/书目/jpmarcsm.iso")));
  EXPECT_EQ("", ReadDisk(unnamedFile));
}

TEST(WorkingFolder, ANameWithoutAGbkFormIsReportedBeforeAnythingElse) {
  testing_support::TempAppDir app(true, Utf8(u8"도서관"));
  char cwd[4096];
  std::string saved = getcwd(cwd, sizeof cwd) ? cwd : "/";
  ASSERT_EQ(0, chdir(app.path().c_str()));
  hl::Start(hl::Script().Answer(ui::IDOK, "不能识别"));
  std::string shown;
  std::optional<std::string> folder = fs::CurrentDirectory(&shown);
  workstation::RunMainProgram(folder, shown, {});
  EXPECT_EQ(0, chdir(saved.c_str()));
  EXPECT_FALSE(folder);
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
  EXPECT_NE(std::string::npos, hl::MessageBoxes()[0].text.find("/???]")) << hl::MessageBoxes()[0].text;
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  // Nothing was read or written before the message: Nii-Text.txt is emptied
  // by the dialog's start, which never ran.
  EXPECT_FALSE(app.Exists("Storage/Nii-Text.txt"));
}

}  // namespace
}  // namespace e2e
