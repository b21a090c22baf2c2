// The search defaults of the delivered Control/System.txt are items of
// their combos, so each combo opens with an item selected, not with a text
// of its own.
#include "keygbk_fixture.h"

namespace keygbk_test {
namespace {

TEST(DeliveredDefaults, EachComboOpensOnAnItem) {
  testing_support::TempAppDir app(true);
  std::vector<std::string> unmatched;
  std::string database;
  hl::Start(hl::Script()
                .Do([&](ui::Dialog& d) {
                  for (int id : {IDC_DATABASE, IDC_KEY1, IDC_KEY2, IDC_KEY3, IDC_KEY4, IDC_LOGIC2, IDC_LOGIC3,
                                 IDC_LOGIC4})
                    if (d.Item(id).selection() < 0) unmatched.push_back(std::to_string(id) + ": " + d.GetItemText(id));
                  database = d.Item(IDC_DATABASE).SelectedItem();
                })
                .Click(ui::IDCANCEL));
  auto r = plugin::CallPlugin(app.path(), "TavrinKeyGBK", ToArgument(app.path(), 0, "0"));
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  EXPECT_EQ(std::vector<std::string>{}, unmatched);
  EXPECT_EQ("BOOK" + std::string(28, ' ') + "_BOOK_BOOK", database);
}

}  // namespace
}  // namespace keygbk_test
