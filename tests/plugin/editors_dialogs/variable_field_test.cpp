// TavrinTagGBK: tag, indicators and content of any other field, the
// indicator values of the bibliographic and authority tables, and the checks
// before the answer.
#include <gtest/gtest.h>

#include "tests/plugin/editors_dialogs/editor_run.h"

namespace {

namespace hl = ui::headless;
using editor_test::RunEditor;
using editor_test::RunEditorArgument;
using editor_test::Shown;
using editor_test::Steps;
using testing_support::TempAppDir;

constexpr int kTag = 1002, kDescription = 1003, kFirst = 1004, kSecond = 1005, kFirstList = 1006,
              kSecondList = 1007, kContent = 1008;

// What the dialog shows at one moment.
struct Look {
  std::string first, second, description;
  bool firstEnabled = false, secondEnabled = false;
  std::vector<std::string> firstValues, secondValues;
  // Compares all members at once, so one EXPECT_EQ covers texts, enabled states and list items
  // together.
  bool operator==(const Look&) const = default;
};

// Lets gtest print a Look that differs. It has to stay in the namespace of Look, because gtest
// finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Look& l) {
  os << "[" << Shown(l.first) << "|" << Shown(l.second) << "] " << Shown(l.description) << " enabled "
     << l.firstEnabled << l.secondEnabled << " values";
  for (const auto& v : l.firstValues) os << " " << Shown(v);
  os << " /";
  for (const auto& v : l.secondValues) os << " " << Shown(v);
  return os;
}

// Returns a step that takes the snapshot when the script reaches it, not when the step is added.
// The step holds a reference, so the Look must outlive the RunEditor call.
std::function<void(ui::Dialog&)> Into(Look& look) {
  return [&look](ui::Dialog& d) {
    look = Look{d.GetItemText(kFirst), d.GetItemText(kSecond), d.GetItemText(kDescription),
                d.Item(kFirst).enabled(), d.Item(kSecond).enabled(), d.Item(kFirstList).items(),
                d.Item(kSecondList).items()};
  };
}

const std::vector<std::string> kSearchable = {"0-无检索意义", "1-有检索意义"};

// Opens the dialog on one field per case, reads it before any input and cancels. For "2001
// @a题名@f著者" the tag is 200, the first indicator 1, the second a blank, and the content starts at
// @a.
TEST(VariableField, OpensWithTheTagsIndicatorValues) {
  struct Case {
    const char* name;
    std::string table, field;
    Look look;
    std::string content;
  };
  // An indicator without values in the table is disabled and named in the description, while its
  // character from the field still shows: 999 with "12" shows 1 and 2, both disabled. A field
  // without indicators has its content right after the tag, so 001CAL12345 gives CAL12345.
  const std::vector<Case> cases = {
      {"bibliographic 200", "Books", "2001 @a题名@f著者", {"1", " ", "指示符2: 未定义", true, false, kSearchable, {}},
       "@a题名@f著者"},
      {"bibliographic 071", "Books", "07101@a123",
       {"0", "1", "", true, true, {"0-发行号", "1-母模号", "2-印版号", "3-其它(印刷乐谱)"}, {"0-无附注", "1-有附注"}},
       "@a123"},
      {"bibliographic 500 keeps its slip", "Books", "50010@a题",
       {"1", "0", "", true, true, kSearchable, {"0-统一题名来是主要款目", "1-统一题名是主要款目"}}, "@a题"},
      {"bibliographic 606 with a blank value", "Books", "606  @a词",
       {" ", " ", "指示符2: 未定义", true, false, {"0-未指定级别", "1-主要词", "2-次要词", " -无适用的信息"}, {}},
       "@a词"},
      {"a tag in no table", "Books", "99912@a x",
       {"1", "2", "指示符1: 未定义，指示符2: 未定义", false, false, {}, {}}, "@a x"},
      {"authority 200", "Author", "200 1@a张三", {" ", "1", "指示符1: 未定义", false, true, {}, {"01"}}, "@a张三"},
      {"a table name other than Books is the authority table", "books", "210  @a",
       {" ", " ", "", true, true, {"01"}, {"2"}}, "@a"},
      {"a field without indicators", "Books", "001CAL12345", {"", "", "没有指示符", false, false, {}, {}},
       "CAL12345"},
      {"the new row", "Books", "000  ", {"", "", "没有指示符", false, false, {}, {}}, ""},
      {"a text shorter than a tag", "Books", "20", {"", "", "没有指示符", false, false, {}, {}}, ""},
  };
  TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Look look;
    std::string content, tag;
    bool listsHidden = false;
    Steps steps;
    steps.Do(Into(look)).Do([&](ui::Dialog& d) {
      content = d.GetItemText(kContent);
      tag = d.GetItemText(kTag);
      // The lists are already filled here but stay hidden; an indicator edit has to get the focus
      // before its list shows.
      listsHidden = !d.Item(kFirstList).visible() && !d.Item(kSecondList).visible();
    });
    RunEditor(app, "TavrinTagGBK", {c.field, c.table, "0", "0"}, steps.Cancel());
    EXPECT_EQ(c.look, look);
    EXPECT_EQ(c.content, content);
    // substr stops at the end of a shorter text, so the field "20" expects the tag "20".
    EXPECT_EQ(c.field.substr(0, 3), tag);
    EXPECT_TRUE(listsHidden);
  }
}

// Follows the tag edit keystroke by keystroke. A tag that is not complete blanks and disables the
// indicators, and a complete one brings the first value of each list, here 0 and 0 for 071.
TEST(VariableField, TypingAnotherTagOffersItsFirstValues) {
  TempAppDir app(true);
  Look one, two, three, back;
  Steps steps;
  steps.Type(kTag, "0").Do(Into(one)).Type(kTag, "07").Do(Into(two)).Type(kTag, "071").Do(Into(three));
  // 200 is the opening tag, so its indicators come from the field again. The last change to 071
  // then shows that the answer takes the first values of 071, not those of the field.
  steps.Type(kTag, "20").Type(kTag, "200").Do(Into(back)).Type(kTag, "071");
  auto run = RunEditor(app, "TavrinTagGBK", {"2001 @a题名", "Books", "0", "0"}, steps.Ok());
  // The first list still holds the values of 200 while the tag is wrong: an incomplete tag does
  // not empty it.
  const Look wrong{" ", " ", "字段名错误", false, false, kSearchable, {}};
  EXPECT_EQ(wrong, one);
  EXPECT_EQ(wrong, two);
  EXPECT_EQ((Look{"0", "0", "", true, true, {"0-发行号", "1-母模号", "2-印版号", "3-其它(印刷乐谱)"},
                  {"0-无附注", "1-有附注"}}),
            three);
  // Back to the tag the dialog opened with: the field's own indicators.
  EXPECT_EQ((Look{"1", " ", "指示符2: 未定义", true, false, kSearchable, {}}), back);
  EXPECT_EQ("$QRN$C=07100@a题名", run.answer);
}

// Checks that the list of an indicator and the content edit take turns: while the list shows, the
// content edit is disabled, and a pick or a move to the tag edit reverses both.
TEST(VariableField, AnIndicatorEditShowsItsListUntilAPick) {
  TempAppDir app(true);
  std::vector<std::string> seen;
  // Three characters per moment: first list visible, second list visible, content enabled, with a
  // dash for no. "-2-" means that the second list shows and the content edit is disabled.
  auto look = [&](ui::Dialog& d) {
    seen.push_back(std::string(d.Item(kFirstList).visible() ? "1" : "-") + (d.Item(kSecondList).visible() ? "2" : "-") +
                   (d.Item(kContent).enabled() ? "c" : "-"));
  };
  Steps steps;
  // The one item of this list is "01". The pick writes its first character, so the indicator turns
  // from 1 to 0, as the answer shows.
  steps.Focus(kSecond).Do(look).Raw(hl::Script().Pick(kSecondList, 0)).Do(look);
  steps.Focus(kSecond).Do(look).Focus(kTag).Do(look);
  auto run = RunEditor(app, "TavrinTagGBK", {"200 1@a张三", "Author", "0", "0"}, steps.Ok());
  EXPECT_EQ((std::vector<std::string>{"-2-", "--c", "-2-", "--c"}), seen);
  EXPECT_EQ("$QRN$C=200 0@a张三", run.answer);
}

// The answer puts tag, first indicator, second indicator and content together again. Each case
// adds its own input before OK and expects no message box.
TEST(VariableField, Answers) {
  struct Case {
    const char* name;
    std::string table, field;
    std::function<void(Steps&)> user;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"unchanged", "Books", "2001 @a题名", [](Steps&) {}, "2001 @a题名"},
      {"a picked first indicator", "Books", "2001 @a题名",
       [](Steps& s) { s.Focus(kFirst).Raw(hl::Script().Pick(kFirstList, 0)); }, "2000 @a题名"},
      {"a value picked, typed over and picked again", "Books", "2001 @a题名",
       [](Steps& s) {
         // The second pick names the line that was picked before. It must still write its code, or
         // the typed 1 would stay and the answer would start with 2001.
         s.Focus(kFirst).Raw(hl::Script().Pick(kFirstList, 0)).Type(kFirst, "1");
         s.Raw(hl::Script().Pick(kFirstList, 0));
       },
       "2000 @a题名"},
      {"a typed authority indicator", "Author", "200 0@a张三", [](Steps& s) { s.Type(kSecond, "1"); },
       "200 1@a张三"},
      {"only the first character of an indicator", "Books", "07100@a1", [](Steps& s) { s.Type(kFirst, "23"); },
       "07120@a1"},
      {"a tag in no table keeps blank indicators", "Books", "2001 @a题名", [](Steps& s) { s.Type(kTag, "999"); },
       "999  @a题名"},
      {"a field without indicators", "Books", "001CAL12345", [](Steps& s) { s.Type(kContent, "CAL99"); },
       "001CAL99"},
      {"the new row stays empty", "Books", "000  ", [](Steps&) {}, "000"},
      {"new content", "Books", "2001 @a题名", [](Steps& s) { s.Type(kContent, "@a红楼梦@f曹雪芹"); },
       "2001 @a红楼梦@f曹雪芹"},
  };
  TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Steps steps;
    c.user(steps);
    auto run = RunEditor(app, "TavrinTagGBK", {c.field, c.table, "0", "0"}, steps.Ok());
    EXPECT_EQ("$QRN$C=" + c.answer, run.answer) << Shown(run.answer);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_TRUE(run.failures.empty());
  }
}

// Each case breaks one rule and expects exactly one warning box with the text of that rule, and a
// dialog that is still open after OK.
TEST(VariableField, RefusalsKeepTheDialogOpen) {
  struct Case {
    const char* name;
    std::string field;
    std::function<void(Steps&)> user;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a tag that is not digits", "ABC1 @a题名", [](Steps&) {}, "只能使用数字作为字段名！"},
      {"a tag of two digits", "2001 @a题名", [](Steps& s) { s.Type(kTag, "20"); }, "字段名错误"},
      {"an empty tag", "2001 @a题名", [](Steps& s) { s.Type(kTag, ""); }, "字段名错误"},
      {"an empty first indicator", "2001 @a题名", [](Steps& s) { s.Type(kFirst, ""); }, "指示符不能为空！"},
      {"a line break in the content", "2001 @a题名", [](Steps& s) { s.Type(kContent, "@a题\r\n名"); },
       "字段内容不能含有回车、换行等控制字符！"},
      {"a tab in the content", "2001 @a题名", [](Steps& s) { s.Type(kContent, "@a题\t名"); },
       "字段内容不能含有回车、换行等控制字符！"},
      {"a two-byte indicator", "2001 @a题名", [](Steps& s) { s.Type(kFirst, "一"); },
       "指示符只能是一个字母、数字或空格！"},
      {"a control byte as indicator", "07101@a1", [](Steps& s) { s.Type(kSecond, "\x1F"); },
       "指示符只能是一个字母、数字或空格！"},
  };
  TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool open = false;
    Steps steps;
    c.user(steps);
    // The state is read between OK and Cancel, since only there a refused OK differs from one that
    // ended the dialog. Cancel then ends it and gives the answer 放弃.
    steps.Ok().Do([&](ui::Dialog& d) { open = !d.ended(); }).Cancel();
    auto run = RunEditor(app, "TavrinTagGBK", {c.field, "Books", "0", "0"}, steps);
    EXPECT_TRUE(open);
    EXPECT_EQ("$QRN$C=放弃", run.answer);
    // ASSERT stops here when no box came up, because the next lines read boxes[0].
    ASSERT_EQ(1u, run.boxes.size());
    EXPECT_EQ(c.message, run.boxes[0].text) << Shown(run.boxes[0].text);
    EXPECT_EQ("操作提示", run.boxes[0].title);
    EXPECT_EQ(ui::MB_ICONWARNING, run.boxes[0].style);
    EXPECT_TRUE(run.failures.empty());
  }
}

// With subfields in the content an empty indicator is refused. Plain "text" has none, so OK
// accepts both empty indicators and the answer joins the tag directly to the content: 071text.
TEST(VariableField, AContentWithoutSubfieldsNeedsNoIndicators) {
  TempAppDir app(true);
  Steps steps;
  // The content edit takes input again once the tag edit has the focus.
  steps.Type(kFirst, "").Type(kSecond, "").Focus(kTag).Type(kContent, "text");
  auto run = RunEditor(app, "TavrinTagGBK", {"07101@a123", "Books", "0", "0"}, steps.Ok());
  EXPECT_EQ("$QRN$C=071text", run.answer);
}

TEST(VariableField, MissingPiecesOpenAnEmptyField) {
  TempAppDir app(true);
  // The argument is the folder path alone, without field or table. The dialog still opens, OK
  // finds no tag and reports it, and Cancel is needed to end the run.
  auto run = RunEditorArgument(app, "TavrinTagGBK", app.path(), Steps().Ok().Cancel());
  EXPECT_EQ("$QRN$C=放弃", run.answer);
  ASSERT_EQ(1u, run.boxes.size());
  EXPECT_EQ("字段名错误", run.boxes[0].text);
}

}  // namespace
