// TavrinAddress loaded from the built application folder: the other
// cataloguers from the local user files, and the details of a clicked row.
#include <gtest/gtest.h>

#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "platform/fs/fs.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/headless/script.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

namespace hl = ui::headless;
using testing_support::TempAppDir;

// Loads the address book plug-in against a temporary folder filled with encoded user files, and
// reads the list, the count label and the detail fields while the dialog is open. The caller's own
// id and type go in through the argument, so an own file is not needed. Most tests go through a
// helper that queues the script, calls the plug-in and returns what the script captured; the
// others queue their own script, always before the call.
constexpr int kList = 1001, kCount = 1002;

class AddressBook : public testing::Test {
 protected:
  // Here the plug-in is also loaded from the temporary folder, unlike the layout files, which are
  // copied in from the built one. A file that cannot be read is written as empty.
  void SetUp() override {
    for (const char* file : {"Control/Screen.CFG", "Control/ListRow.CFG"})
      app.Write(file, fs::ReadFile(testing_support::BuiltAppDir() + "/" + file).value_or(""));
  }
  // Columns left unset stay as empty pieces, so the row keeps its full width. Id "0000004" with
  // name "钱" gives the unit "钱馆", the address "钱路1号" and the telephone "010-0000004".
  static std::string Row(const std::string& vekid, const std::string& name, char type) {
    std::vector<std::string> f(common::kRowFieldCount);
    f[common::kRowUsername] = "u" + vekid;
    f[common::kRowPassword] = "secret";
    // The first flag character is the account type, which decides who may see whom.
    f[common::kRowUserFlags] = std::string(1, type) + "PYYYYYYYYYYN";
    f[common::kRowDisplayName] = name;
    f[common::kRowUnitFullName] = name + "馆";
    f[common::kRowAddress] = name + "路1号";
    f[common::kRowTelephone] = "010-" + vekid;
    f[common::kRowEmail] = vekid + "@example.org";
    f[common::kRowVekid] = vekid;
    return common::JoinPieces(f, common::kColumnSep);
  }
  void AddUser(const std::string& vekid, const std::string& name, char type) {
    app.Write("User/User" + vekid + ".txt", common::EncodeTwoLetter(Row(vekid, name, type)) + "\n");
  }
  // The ids listed, in list order, and the count label, for the user own.
  std::pair<std::vector<std::string>, std::string> Listed(const std::string& own, char type) {
    std::vector<std::string> ids;
    std::string count;
    // The controls are read in a step before Close, while the dialog still exists. Column 0 holds
    // the id and can be read although its width is zero.
    hl::Start(hl::Script().Expect("CAddressBookDialog").Do([&](ui::Dialog& d) {
      for (int r = 0; r < d.Item(kList).RowCount(); ++r) ids.push_back(d.Item(kList).CellText(r, 0));
      count = d.GetItemText(kCount);
    }).Close());
    auto r = plugin::CallPlugin(app.path(), "TavrinAddress", Argument(own, type));
    EXPECT_EQ("$QRN$C=正常退出", r.answer);
    EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
    EXPECT_TRUE(hl::MessageBoxes().empty());
    return {ids, count};
  }
  // The type is put into the flags just as in a stored row, so a test can choose the viewer's type
  // without writing a file for it.
  std::string Argument(const std::string& own, char type) const {
    return common::JoinPieces({app.path(), own, std::string(1, type) + "PYYYYYYYYYYN", "0", "0"});
  }
  TempAppDir app;
};

// In these cases C sees C and S but not P, S sees both C and P, and P sees S but not C. The own
// file is placed first, in the middle and last, so skipping it must not drop a neighbour or upset
// the count.
TEST_F(AddressBook, OwnAccountNeverListedAndEachTypeSeesWhomItMay) {
  AddUser("0000001", "赵", 'C');
  AddUser("0000003", "钱", 'P');
  AddUser("0000005", "孙", 'C');
  AddUser("0000009", "李", 'S');
  struct Case {
    std::string own;
    char type;
    std::vector<std::string> ids;
    std::string count;
  } cases[] = {
      {"0000005", 'C', {"0000001", "0000009"}, "2"},   // own file in the middle
      {"0000001", 'C', {"0000005", "0000009"}, "2"},   // own file first
      {"0000009", 'S', {"0000001", "0000003", "0000005"}, "3"},   // own file last
      {"0000003", 'P', {"0000009"}, "1"},
  };
  for (const Case& c : cases) {
    auto [ids, count] = Listed(c.own, c.type);
    EXPECT_EQ(c.ids, ids) << c.own;
    EXPECT_EQ(c.count, count) << c.own;
  }
}

TEST_F(AddressBook, TheLastNonEmptyLineIsTheRowAndBadFilesArePassedOver) {
  // Two rows for the same id, the newer one last and followed by a blank line: taking the first
  // line would show the old name, and taking the very last would find nothing.
  app.Write("User/User0000002.txt", common::EncodeTwoLetter(Row("0000002", "旧名", 'C')) + "\r\n" +
                                        common::EncodeTwoLetter(Row("0000002", "新名", 'C')) + "\r\n\r\n");
  app.Write("User/User0000004.txt", "not two letters at all");
  app.Write("User/User0000006.txt", "");
  // Decodes properly but gives only two pieces, too few for a row.
  app.Write("User/User0000007.txt", common::EncodeTwoLetter("too〓short") + "\n");
  // A folder with the name of a user file must be passed over as well.
  fs::MakeDirectories(app.File("User/User0000008.txt"));
  std::string name;
  hl::Start(hl::Script().Do([&](ui::Dialog& d) { name = d.Item(kList).CellText(0, 1); }).Close());
  plugin::CallPlugin(app.path(), "TavrinAddress", Argument("0000001", 'S'));
  EXPECT_GBK_EQ("新名", name);
  auto [ids, count] = Listed("0000001", 'S');
  EXPECT_EQ((std::vector<std::string>{"0000002"}), ids);
}

// Telephone and e-mail sit in columns 4 and 5, which have zero width, so the detail fields are
// where they become visible.
TEST_F(AddressBook, HiddenTelephoneAndEmailAreShownInTheDetails) {
  AddUser("0000002", "赵", 'C');
  AddUser("0000004", "钱", 'C');
  std::vector<int> widths;
  std::vector<std::string> details, before;
  std::vector<bool> enabled;
  // Rows count from 0, so the click on row 1 picks "0000004". The fields are read before and after
  // it to show that they start empty and are filled by the click, while staying disabled.
  hl::Start(hl::Script()
                .Do([&](ui::Dialog& d) {
                  for (const auto& c : d.Item(kList).columns()) widths.push_back(c.width);
                  for (int id : {1005, 1007, 1009, 1011, 1013}) before.push_back(d.GetItemText(id));
                })
                .ClickRow(kList, 1)
                .Do([&](ui::Dialog& d) {
                  for (int id : {1005, 1007, 1009, 1011, 1013}) {
                    details.push_back(d.GetItemText(id));
                    enabled.push_back(d.Item(id).enabled());
                  }
                })
                .Close());
  plugin::CallPlugin(app.path(), "TavrinAddress", Argument("0000001", 'C'));
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  ASSERT_EQ(6u, widths.size());
  EXPECT_EQ(0, widths[0]);
  EXPECT_EQ(0, widths[4]);
  EXPECT_EQ(0, widths[5]);
  EXPECT_EQ((std::vector<std::string>(5)), before);
  EXPECT_EQ((std::vector<std::string>{"钱", "钱馆", "钱路1号", "010-0000004", "0000004@example.org"}), details);
  EXPECT_EQ((std::vector<bool>(5, false)), enabled);
}

// The folder holds only the copied layout files, and the label must read "0" rather than stay
// blank.
TEST_F(AddressBook, NoUserFilesGiveAnEmptyListAndTheCountZero) {
  auto [ids, count] = Listed("0000001", 'S');
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ("0", count);
}

}  // namespace
