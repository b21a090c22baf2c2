// What the dialog answers for what the user picks and types.
#include "keygbk_fixture.h"

namespace keygbk_test {
namespace {

// Items as the combos show them: label, blanks, "_", code.
std::string ItemText(const std::string& label, int blanks, const std::string& code) {
  // PickText looks for this text in the combo, so the number of blanks has to be right. It depends
  // on the combo too: 出版时间 has 19 blanks in the combo of key 1 and 18 in that of key 4.
  return label + std::string(blanks, ' ') + "_" + code;
}

struct AnswerCase {
  const char* name;
  hl::Script steps;   // the user's steps before "检索"
  // Database, kind and search expression, in this order. Answer() turns them into the text the
  // plugin is expected to return.
  SearchRequest expected;
};

class Answers : public KeyGbkTest {};

TEST_F(Answers, TableOfInputs) {
  const std::string title = ItemText("题名", 27, "TITLEKEY=");
  // A combo gives the part after its "_": "BOOK(S) ... _JPMARC_BOOK" is database JPMARC and kind
  // BOOK. What is not set in a case stays at its default: database BOOK, key ISBNKEY= and operator
  // AND. An empty term drops out with its operator and key, so with term 3 empty the expression
  // goes from "b" straight to AND-NOT and term 4. A typed key without "_", such as ISSN, has no
  // code, which leaves the bare "y".
  std::vector<AnswerCase> cases = {
      {"title and author, the way the expression reads",
       hl::Script().PickText(IDC_KEY1, title).Type(IDC_TERM1, "日本")
           .PickText(IDC_LOGIC2, "AND").PickText(IDC_KEY2, ItemText("责任者", 24, "AUTHKEY=")).Type(IDC_TERM2, "山田"),
       {"BOOK", "BOOK", "TITLEKEY=\"日本\" AND AUTHKEY=\"山田\""}},
      {"BOOK(S) is the database JPMARC of kind BOOK",
       hl::Script().PickText(IDC_DATABASE, ItemText("BOOK(S)", 24, "JPMARC_BOOK")).Type(IDC_TERM1, "x"),
       {"JPMARC", "BOOK", "ISBNKEY=\"x\""}},
      {"SERIAL(S) is JPMARCS of kind SERIAL",
       hl::Script().PickText(IDC_DATABASE, ItemText("SERIAL(S)", 22, "JPMARCS_SERIAL")).Type(IDC_TERM1, "x"),
       {"JPMARCS", "SERIAL", "ISBNKEY=\"x\""}},
      {"terms 2 and 4 filled, term 3 left out",
       hl::Script().Type(IDC_TERM1, "a").PickText(IDC_LOGIC2, "OR").Type(IDC_TERM2, "b")
           .PickText(IDC_LOGIC3, "OR").PickText(IDC_LOGIC4, "AND-NOT")
           .PickText(IDC_KEY4, ItemText("出版时间", 18, "YEARKEY=")).Type(IDC_TERM4, "1999"),
       {"BOOK", "BOOK", "ISBNKEY=\"a\" OR ISBNKEY=\"b\" AND-NOT YEARKEY=\"1999\""}},
      {"a database typed without \"_\" has no name and no kind",
       hl::Script().Type(IDC_DATABASE, "BOOK").Type(IDC_TERM1, "x"), {"", "", "ISBNKEY=\"x\""}},
      {"terms go in as typed, blanks and all",
       hl::Script().PickText(IDC_KEY1, ItemText("ID", 31, "ID=")).Type(IDC_TERM1, " BA1234 "),
       {"BOOK", "BOOK", "ID=\" BA1234 \""}},
      {"a key typed by hand gives its code part",
       hl::Script().Type(IDC_KEY1, "whatever_SUBJKEY=").Type(IDC_TERM1, "x").Type(IDC_KEY2, "ISSN")
           .Type(IDC_TERM2, "y"),
       {"BOOK", "BOOK", "SUBJKEY=\"x\" AND \"y\""}},
      // "啊" then "鳌": the bytes A1 F2 of "◎" straddle the two characters.
      {"\"◎\" bytes across two characters are no separator",
       hl::Script().Type(IDC_TERM1, "\xB0\xA1\xF2\xA1"), {"BOOK", "BOOK", "ISBNKEY=\"\xB0\xA1\xF2\xA1\""}},
  };
  for (auto& c : cases) {
    // The click is added to a copy, so the case keeps the user's steps alone.
    hl::Script script = c.steps;
    script.Click(ui::IDOK);
    EXPECT_GBK_EQ(Answer(c.expected), Call(script)) << c.name;
    // A step the script could not carry out is recorded as a failure and not thrown, so it has to
    // be asked for after the call.
    EXPECT_TRUE(hl::Failures().empty()) << c.name << ": " << hl::LastFailure();
    EXPECT_TRUE(hl::MessageBoxes().empty()) << c.name;
  }
}

// The default key stays in place, so the term "7-5" is searched under ISBNKEY= although no button
// is clicked.
TEST_F(Answers, EnterSearchesLikeTheButton) {
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"7-5\""}), Call(hl::Script().Type(IDC_TERM1, "7-5").Enter()));
}

TEST_F(Answers, CancelEscAndCloseBoxAnswerGivenUp) {
  // Each script types a term first. Without it, the empty history checked after the loop would
  // prove nothing, since there would be no term to remember.
  for (auto script : {hl::Script().Type(IDC_TERM1, "x").Click(ui::IDCANCEL), hl::Script().Type(IDC_TERM1, "x").Esc(),
                      hl::Script().Type(IDC_TERM1, "x").Close()}) {
    EXPECT_GBK_EQ(kCancelAnswer, Call(script));
    EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
    // One opened dialog per call shows that the list of opened dialogs starts anew with each run,
    // so index 0 is the dialog of this script.
    ASSERT_EQ(1u, hl::OpenedDialogs().size());
    EXPECT_EQ("CSearchExpressionDialog", hl::OpenedDialogs()[0].className);
    EXPECT_GBK_EQ("检索记录", hl::OpenedDialogs()[0].caption);
  }
  // Checked once after the loop: the three runs share one application folder, so a term kept by
  // one of them would still be in the file.
  EXPECT_EQ("", History()) << "a cancelled search is not remembered";
}

TEST_F(Answers, WithoutAFirstTermTheDialogStaysOpenAndDoesNothing) {
  bool stillOpen = false, termsEnabled = false;
  std::string answer = Call(hl::Script()
                                .Focus(IDC_TERM1)   // shows the history, terms 2-4 disabled
                                .Click(ui::IDOK)
                                .Do([&](ui::Dialog& d) {
                                  stillOpen = !d.ended();
                                  // Focusing term 1 disables terms 2 to 4 while the history is
                                  // open. The search without a term must leave them enabled again,
                                  // or the user could not fill them in the dialog that stays open.
                                  termsEnabled = d.Item(IDC_TERM2).enabled() && d.Item(IDC_TERM4).enabled();
                                })
                                .Esc());
  EXPECT_GBK_EQ(kCancelAnswer, answer);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(termsEnabled);
  // An empty first term is ignored silently, unlike a refused quote, which shows a warning.
  EXPECT_TRUE(hl::MessageBoxes().empty());
  EXPECT_EQ("", History());
}

// A term that could add a term or a piece to the search is refused; so is a
// key or operator typed with one.
TEST_F(Answers, RefusesQuotesAndSeparatorsAndStaysOpen) {
  // A term is put between double quotes as typed, so the first case would otherwise yield
  // ISBNKEY="a" OR TITLEKEY="b", two conditions from one edit. Operators, keys and the database
  // can be typed as well and go through the same check. Term 3 is checked even though term 2 is
  // empty.
  std::vector<std::pair<const char*, hl::Script>> cases = {
      {"quote in term 1", hl::Script().Type(IDC_TERM1, "a\" OR TITLEKEY=\"b")},
      {"separator in term 1", hl::Script().Type(IDC_TERM1, "a◎SEARCH")},
      {"quote in term 3", hl::Script().Type(IDC_TERM1, "a").Type(IDC_TERM3, "\"")},
      {"quote in a typed operator", hl::Script().Type(IDC_TERM1, "a").Type(IDC_LOGIC2, "OR \"x\"").Type(IDC_TERM2, "b")},
      {"quote in a typed key", hl::Script().Type(IDC_TERM1, "a").Type(IDC_KEY1, "x_TITLEKEY=\"\" OR")},
      {"separator in the database", hl::Script().Type(IDC_DATABASE, "X_BOOK◎1_BOOK").Type(IDC_TERM1, "a")},
  };
  for (auto& [name, steps] : cases) {
    bool stillOpen = false;
    hl::Script script = steps;
    // The dialog is looked at between the refused search and the cancel, which ends it and gives
    // the answer compared below.
    script.Click(ui::IDOK).Do([&](ui::Dialog& d) { stillOpen = !d.ended(); }).Click(ui::IDCANCEL);
    EXPECT_GBK_EQ(kCancelAnswer, Call(script)) << name;
    EXPECT_TRUE(stillOpen) << name;
    // A failed ASSERT leaves the whole test, not just this case, because the next lines read the
    // first box.
    ASSERT_EQ(1u, hl::MessageBoxes().size()) << name;
    EXPECT_GBK_EQ("操作提示", hl::MessageBoxes()[0].title);
    // Looking for the word 双引号 is enough to tell this warning from others without fixing its full
    // wording.
    EXPECT_NE(std::string::npos, hl::MessageBoxes()[0].text.find("双引号")) << name;
    EXPECT_EQ("", History()) << name << ": a refused term is not remembered";
  }
  // Mended, the same dialog then searches.
  std::string answer = Call(hl::Script().Type(IDC_TERM1, "a\"b").Click(ui::IDOK).Type(IDC_TERM1, "ab").Click(ui::IDOK));
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"ab\""}), answer);
}

}  // namespace
}  // namespace keygbk_test
