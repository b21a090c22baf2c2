// The dialog as it opens: its combo items, the defaults of
// Control/System.txt, the layout of each screen-size level, the tooltip
// switch.
#include <filesystem>

#include "common/frames/plugin_dialog.h"
#include "keygbk_fixture.h"

namespace keygbk_test {
namespace {

class Frame : public KeyGbkTest {};

std::string Blanks(int n) { return std::string(n, ' '); }

// The items decide which codes a search can send, so the lists are compared in order and with
// their blanks. The order matters as well because the first item is the default when the settings
// name none.
TEST_F(Frame, CombosOfferTheDatabasesKeysAndOperators) {
  std::map<int, std::vector<std::string>> items;
  // The items are copied out by a step, since the controls are there only while Call runs the
  // dialog.
  Call(hl::Script().Do([&](ui::Dialog& d) {
    for (int id : {IDC_DATABASE, IDC_KEY1, IDC_KEY2, IDC_KEY3, IDC_KEY4, IDC_LOGIC2, IDC_LOGIC3, IDC_LOGIC4}) {
      items[id] = d.Item(id).items();
      EXPECT_TRUE(d.Item(id).HasStyle(ui::kDropDown)) << id;
    }
  }).Esc());
  // The blanks do not fill up to one byte count: BOOK has 4 + 28 = 32 bytes before its "_",
  // TRCMARC 7 + 22 = 29. The numbers are therefore spelled out per item and cannot be computed
  // from the label's length.
  EXPECT_EQ((std::vector<std::string>{"BOOK" + Blanks(28) + "_BOOK_BOOK", "SERIAL" + Blanks(26) + "_SERIAL_SERIAL",
                                      "BOOK(S)" + Blanks(24) + "_JPMARC_BOOK", "SERIAL(S)" + Blanks(22) + "_JPMARCS_SERIAL",
                                      "TRCMARC" + Blanks(22) + "_TRCMARC_BOOK"}),
            items[IDC_DATABASE]);
  ASSERT_EQ(8u, items[IDC_KEY1].size());
  EXPECT_GBK_EQ("出版时间" + Blanks(19) + "_YEARKEY=", items[IDC_KEY1][6]);
  EXPECT_EQ("ID" + Blanks(31) + "_ID=", items[IDC_KEY1][7]);
  // Terms 2 to 4 have the same keys without ID, each combo lined up on its own.
  const std::vector<std::string> codes = {"_ISBNKEY=", "_ISSNKEY=", "_TITLEKEY=", "_AUTHKEY=",
                                          "_PUBLKEY=", "_PUBPKEY=", "_YEARKEY="};
  for (int id : {IDC_KEY2, IDC_KEY3, IDC_KEY4}) {
    // ASSERT guards the loop below, which indexes the items by the position of the expected codes.
    ASSERT_EQ(7u, items[id].size()) << id;
    // The comparison starts at the first "_", which leaves out label and blanks. An item without
    // "_" would make substr throw and fail the test.
    for (size_t i = 0; i < codes.size(); ++i)
      EXPECT_EQ(codes[i], items[id][i].substr(items[id][i].find('_'))) << id << " " << i;
  }
  // These three samples check the blanks that the loop above skips, one for each of the key combos
  // 2 to 4.
  EXPECT_EQ("ISBN" + Blanks(27) + "_ISBNKEY=", items[IDC_KEY2][0]);
  EXPECT_GBK_EQ("题名" + Blanks(27) + "_TITLEKEY=", items[IDC_KEY3][2]);
  EXPECT_GBK_EQ("出版时间" + Blanks(18) + "_YEARKEY=", items[IDC_KEY4][6]);
  for (int id : {IDC_LOGIC2, IDC_LOGIC3, IDC_LOGIC4})
    EXPECT_EQ((std::vector<std::string>{"AND", "OR", "AND-NOT"}), items[id]);
}

// A default selects the first item that begins with it, else stands as the
// combo's text; the "#" of a stored item becomes 10 blanks, which no item
// has, so a stored item stands as text and still gives its code parts.
TEST_F(Frame, DefaultsSelectAnItemOrStandAsText) {
  // InitDatab sets the database, InitWaysF, InitWaysA and InitWaysB set keys 1, 2 and 3, and
  // InitLogiA to InitLogiC set the operators before terms 2 to 4. Key 4 gets no entry here, to
  // show the fallback to its first item.
  app.Write("Control/System.txt", Settings({{"EditKeyNo", "3"},
                                            {"InitDatab", "BOOK#_BOOK_BOOK"},
                                            {"InitWaysF", "题名"},
                                            {"InitWaysA", "ISSN#_ISSNKEY="},
                                            {"InitWaysB", "出版"},
                                            {"InitLogiA", "OR"},
                                            {"InitLogiB", "AND-NOT"},
                                            {"InitLogiC", "AND"}}));
  std::map<int, std::pair<int, std::string>> shown;   // id -> selection, text
  std::string answer = Call(hl::Script()
                                .Do([&](ui::Dialog& d) {
                                  // Selection and text are both kept, because a default that
                                  // stands as text has selection -1 and can be told only by its
                                  // text.
                                  for (int id : {IDC_DATABASE, IDC_KEY1, IDC_KEY2, IDC_KEY3, IDC_KEY4, IDC_LOGIC2,
                                                 IDC_LOGIC3, IDC_LOGIC4})
                                    shown[id] = {d.Item(id).selection(), d.Item(id).text()};
                                })
                                .Type(IDC_TERM1, "a").Type(IDC_TERM2, "b").Type(IDC_TERM3, "c").Type(IDC_TERM4, "d")
                                .Click(ui::IDOK));
  EXPECT_EQ(-1, shown[IDC_DATABASE].first);
  EXPECT_EQ("BOOK" + Blanks(10) + "_BOOK_BOOK", shown[IDC_DATABASE].second);
  // A plain label is enough to select: 题名 begins the item at index 2, whatever blanks and code
  // follow it.
  EXPECT_EQ(2, shown[IDC_KEY1].first);
  EXPECT_EQ(-1, shown[IDC_KEY2].first);
  EXPECT_EQ("ISSN" + Blanks(10) + "_ISSNKEY=", shown[IDC_KEY2].second);
  EXPECT_EQ(4, shown[IDC_KEY3].first);            // 出版社, the first beginning with 出版
  EXPECT_EQ(0, shown[IDC_KEY4].first) << "no default: the first item";
  EXPECT_EQ(1, shown[IDC_LOGIC2].first);
  EXPECT_EQ(2, shown[IDC_LOGIC3].first);
  // "AND" begins both AND and AND-NOT. The first match counts, so the selection is 0 and not 2.
  EXPECT_EQ(0, shown[IDC_LOGIC4].first);
  // The codes come out the same for a selected item and for a standing text: "ISSN", 10 blanks and
  // "_ISSNKEY=" gives ISSNKEY= for term 2.
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "TITLEKEY=\"a\" OR ISSNKEY=\"b\" AND-NOT PUBLKEY=\"c\" AND ISBNKEY=\"d\""}),
                answer);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(Frame, WithoutTheSettingsFileItWarnsAndOffersTheFirstItems) {
  std::filesystem::remove(app.File("Control/System.txt"));
  // An old line is there so that the test can see it go: without the settings there is no
  // EditKeyNo, and the rewritten history keeps the new term alone.
  app.Write("Storage/Key-History.txt", "old\n");
  std::string answer = Call(hl::Script().Type(IDC_TERM1, "a").Type(IDC_TERM2, "b").Click(ui::IDOK));
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_GBK_EQ("系统异常 KEYG-001", hl::MessageBoxes()[0].title);
  EXPECT_GBK_EQ("系统配置文件没打开！", hl::MessageBoxes()[0].text);
  // The missing file is a warning and not an end: the dialog goes on to search with the first item
  // of each combo, BOOK, ISBNKEY= and AND.
  EXPECT_EQ(ui::MB_ICONWARNING, hl::MessageBoxes()[0].style);
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"a\" AND ISBNKEY=\"b\""}), answer);
  EXPECT_EQ("a\n", History()) << "no history size: only the new term";
}

TEST_F(Frame, DeliveredLayoutPlacesEveryControlInsideTheWindowAtEachLevel) {
  // The delivered layout replaces the fixture's. The temporary folder lives until the end of this
  // statement, long enough for Read to return the text.
  app.Write("Control/Screen.CFG", testing_support::TempAppDir(true).Read("Control/Screen.CFG"));
  for (int level = 0; level <= 3; ++level) {
    ui::Rect window;
    std::map<int, ui::Rect> placed;
    bool historyHidden = false;
    int fontHeight = 0, buttonFont = 0;
    Call(hl::Script().Do([&](ui::Dialog& d) {
      window = d.rect();
      // The tooltip is left out because it has no place of its own in the window. Every other
      // control is measured, including the hidden history list.
      for (int id : d.order())
        if (d.Item(id).kind() != ui::Kind::Tooltip) placed[id] = d.Item(id).rect();
      historyHidden = !d.Item(IDC_HISTORY).visible();
      // A control without a font counts as height 0 and so fails the comparison below instead of
      // dereferencing null.
      fontHeight = d.Item(IDC_TERM1).font() ? d.Item(IDC_TERM1).font()->pixelHeight : 0;
      buttonFont = d.Item(ui::IDOK).font() ? d.Item(ui::IDOK).font()->pixelHeight : 0;
    }).Esc(), level);
    EXPECT_TRUE(hl::MessageBoxes().empty()) << level;
    EXPECT_TRUE(historyHidden) << level;
    // The expected pixel heights are 12, 14, 16 and 18 for levels 0 to 3.
    EXPECT_EQ(12 + 2 * level, fontHeight) << level;
    EXPECT_EQ(12 + 2 * level, buttonFont) << level;
    // Each level is larger than the one before.
    EXPECT_GT(window.width, 400 + 60 * level) << level;
    // A width of 0 or an edge beyond the window names the level and the control id, which leads to
    // the row of the layout to look at.
    for (const auto& [id, r] : placed) {
      EXPECT_GT(r.width, 0) << level << " " << id;
      EXPECT_LE(r.right(), window.width) << level << " " << id;
      EXPECT_LE(r.bottom(), window.height) << level << " " << id;
    }
    // The history list covers terms 2 to 4 and nothing above term 1's row.
    EXPECT_GE(placed[IDC_HISTORY].top, placed[IDC_TERM1].bottom() - 1) << level;
    // The list has to reach at least the lower edge of term 4 yet end above the search button,
    // which must stay reachable while the list is open.
    EXPECT_GE(placed[IDC_HISTORY].bottom(), placed[IDC_TERM4].bottom()) << level;
    EXPECT_LE(placed[IDC_HISTORY].bottom(), placed[ui::IDOK].top) << level;
  }
}

TEST_F(Frame, MissingLayoutFileWarnsAndKeepsTheTemplate) {
  // With the file gone no row can move a control, so the rectangles below are those of the dialog
  // template, converted from dialog units to pixels.
  std::filesystem::remove(app.File("Control/Screen.CFG"));
  ui::Rect term1, history;
  bool historyHidden = false;
  std::string answer = Call(hl::Script().Do([&](ui::Dialog& d) {
    term1 = d.Item(IDC_TERM1).rect();
    history = d.Item(IDC_HISTORY).rect();
    historyHidden = !d.Item(IDC_HISTORY).visible();
  }).Type(IDC_TERM1, "a").Click(ui::IDOK));
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-019", hl::MessageBoxes()[0].title);
  EXPECT_EQ(ui::FromDialogUnits(114, 8, 184, 13), term1);
  EXPECT_EQ(ui::FromDialogUnits(114, 19, 184, 66), history);
  EXPECT_TRUE(historyHidden);
  // The missing layout affects the places alone: the search still runs with the default database
  // and key.
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"a\""}), answer);
}

TEST_F(Frame, ALayoutRowForTheHistoryDoesNotShowIt) {
  app.Write("Control/Screen.CFG",
            "--TavrinKeyGBK\n"
            "  1 1004   30  100  170  276\n"
            "  1 1003   12   20  170  276\n");
  // Both values are read before the focus step, which by itself would show the list.
  bool hidden = false;
  ui::Rect history;
  Call(hl::Script().Do([&](ui::Dialog& d) {
    hidden = !d.Item(IDC_HISTORY).visible();
    history = d.Item(IDC_HISTORY).rect();
  }).Focus(IDC_TERM1).Esc(), 1);
  EXPECT_TRUE(hidden);
  // The row gives 30 100 170 276 and the rectangle is {170, 30, 276, 100}, so the third number
  // comes first and the second last. The row applies because its leading 1 is the level passed to
  // Call.
  EXPECT_EQ((ui::Rect{170, 30, 276, 100}), history);
}

TEST_F(Frame, TooltipRelaysOnlyForY) {
  // The switch is compared with the letter Y, so "1" does not turn the tooltips on.
  for (auto [sw, relays] : {std::pair{"Y", true}, std::pair{"1", false}, std::pair{"0", false}}) {
    int relayed = -1;
    // The key press gives the dialog a message that the tooltip can relay. Its counter is read
    // after that and before Esc ends the dialog.
    Call(hl::Script().Key('A').Do([&](ui::Dialog& d) { relayed = d.Item(common::kTooltipId).relayed(); }).Esc(), 0, sw);
    EXPECT_EQ(relays, relayed > 0) << sw;
  }
}

}  // namespace
}  // namespace keygbk_test
