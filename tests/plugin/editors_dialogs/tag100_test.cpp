// TavrinTag100: the coded elements as in the other editors, and the three
// dates typed into their edits or picked in the month calendar.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/ui/ui.h"
#include "tests/plugin/editors_dialogs/editor_run.h"

namespace {

namespace hl = ui::headless;
using editor_test::RunEditor;
using editor_test::Selection;
using editor_test::Shown;
using editor_test::Steps;
using testing_support::TempAppDir;

constexpr int kList = 1028, kCalendar = 1029;
constexpr int kEntered = 1005, kDateType = 1007, kDate1 = 1009, kDate2 = 1011, kAudience = 1013, kLanguage = 1019,
              kExtraSet = 1025;

// Entered 10 March 2015, type d, date 1 2015, no date 2, audience k and m,
// government y, not modified, Japanese, no transliteration, sets 01 and 03,
// no additional set, Chinese script.
const std::string kField = "  @a20150310d2015    km y0jpny0103    ea";

// kField with its characters from `at` replaced by `text`.
std::string With(size_t at, const std::string& text, std::string field = kField) {
  // Works on the by-value copy, so kField itself stays as it is. Positions count from the first
  // indicator: the entered date starts at 4, behind two blanks and "@a", the type of date is at
  // 12, date 1 at 13, date 2 at 17 and the audience codes at 21. A position past the end of the
  // field would throw.
  return field.replace(at, text.size(), text);
}

ui::Date Today() {
  std::time_t now = std::time(nullptr);
  // The C library counts years from 1900 and months from 0, so May 2016 arrives as 116 and 4 and
  // needs both corrections.
  std::tm local{};
  localtime_r(&now, &local);
  return ui::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

struct Case {
  const char* name;
  std::string field;
  std::function<void(Steps&)> user;
  std::string answerField;
};

TEST(Tag100, DatesTypedOrPickedAndCodesPicked) {
  // Dates 1 and 2 hold only a year, so a calendar move shows in them only when the year changes:
  // one month back from 2001 gives 2000, as a bare year puts the calendar in January. A blank date
  // starts from today instead. In the empty field, 13 blanks bring 1998 to its place at 13, and u
  // then lands at 21 with two blanks filling up its three-character element.
  const std::vector<Case> cases = {
      {"unchanged", kField, [](Steps&) {}, kField},
      {"1 May 2016 picked for a blank entered date", With(4, "        "),
       [](Steps& s) { s.Focus(kEntered).Raw(hl::Script().PickDate(kCalendar, {2016, 5, 1})); }, With(4, "20160501")},
      {"a year typed into date 1", kField, [](Steps& s) { s.Type(kDate1, "1998").Focus(ui::IDOK); },
       With(13, "1998")},
      {"a short year is padded with blanks", kField, [](Steps& s) { s.Type(kDate1, "19").Focus(kAudience); },
       With(13, "19  ")},
      {"a cleared date writes blanks", kField, [](Steps& s) { s.Type(kDate1, "").Focus(ui::IDOK); },
       With(13, "    ")},
      {"a whole date typed, letters dropped", kField,
       [](Steps& s) { s.Type(kEntered, "2016x0501").Focus(kDate2); }, With(4, "20160501")},
      {"a year typed and closed with Enter", kField, [](Steps& s) { s.Type(kDate2, "2001"); }, With(17, "2001")},
      {"date 2 moved back one month", With(17, "2001"),
       [](Steps& s) { s.Focus(kDate2).Raw(hl::Script().ScrollMonth(kCalendar, -1)); }, With(17, "2000")},
      {"a blank date 2 moved a year on is next year", kField,
       [](Steps& s) { s.Focus(kDate2).Raw(hl::Script().ScrollMonth(kCalendar, 12)); },
       With(17, std::to_string(Today().year + 1))},
      {"31 January moved a month on is the last day of February", With(4, "20150131"),
       [](Steps& s) { s.Focus(kEntered).Raw(hl::Script().ScrollMonth(kCalendar, 1)); }, With(4, "20150228")},
      {"and in a leap year its 29th", With(4, "20160131"),
       [](Steps& s) { s.Focus(kEntered).Raw(hl::Script().ScrollMonth(kCalendar, 1)); }, With(4, "20160229")},
      {"two blanks for no additional set", With(34, "0103"),
       [](Steps& s) { s.Focus(kExtraSet).Pick(kList, "  =未使用补充字符集"); }, With(34, "  03")},
      {"a language code fills its element at once", kField,
       [](Steps& s) { s.Focus(kLanguage).Pick(kList, "rum=罗马尼来语").Pick(kList, "chi=汉语"); },
       With(26, "chi")},
      {"the type of date", kField, [](Steps& s) { s.Focus(kDateType).Pick(kList, "j=有详细出版日期的文献"); },
       With(12, "j")},
      {"an empty field takes a typed year at its own place", "",
       [](Steps& s) { s.Type(kDate1, "1998").Focus(kAudience).Pick(kList, "u=不详"); },
       std::string(13, ' ') + "1998    u  "},
      {"an entered date of month 00 comes back unchanged", With(4, "20150010"), [](Steps&) {}, With(4, "20150010")},
  };
  TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Steps steps;
    c.user(steps);
    // The name of the case decides how the dialog is closed. A name with "Enter" in it, capital E
    // included, ends with the Enter key and the others with OK, so renaming a row can change what
    // it tests; "entered" doesn't match.
    bool enter = std::string(c.name).find("Enter") != std::string::npos;
    auto run = RunEditor(app, "TavrinTag100", {c.field, "0", "0"}, enter ? steps.Enter() : steps.Ok());
    EXPECT_EQ("$QRN$C=" + c.answerField, run.answer) << Shown(run.answer);
    EXPECT_TRUE(run.failures.empty());
  }
}

TEST(Tag100, CalendarOpensOnTheEnteredDateOrToday) {
  struct Case {
    std::string entered;
    ui::Date shown;
  };
  // A date the calendar can't show falls back to today: all blank, month 00, 30 February, or a
  // blank in place of a digit. 29 February 2000 is a real day and has to be kept.
  const std::vector<Case> cases = {
      {"20150310", {2015, 3, 10}}, {"        ", Today()}, {"20150010", Today()}, {"20150230", Today()},
      {"2015 310", Today()},       {"20000229", {2000, 2, 29}},
  };
  TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    ui::Date date;
    // Both start as the opposite of what is expected, so the test fails if the step that reads
    // them never runs.
    bool calendarShown = false, listShown = true;
    Steps steps;
    steps.Do([&](ui::Dialog& d) {
      date = d.Item(kCalendar).date();
      calendarShown = d.Item(kCalendar).visible();
      listShown = d.Item(kList).visible();
    });
    auto run = RunEditor(app, "TavrinTag100", {With(4, c.entered), "0", "0"}, steps.Ok());
    EXPECT_EQ(date, c.shown);
    EXPECT_TRUE(calendarShown);
    EXPECT_FALSE(listShown);
    // Setting the calendar's date from code wrote nothing.
    EXPECT_EQ("$QRN$C=" + With(4, c.entered), run.answer);
  }
}

TEST(Tag100, ListAndCalendarTakeTurnsWithTheFocus) {
  TempAppDir app(true);
  std::vector<std::string> seen;
  // Notes which of the two controls is visible, the number of list lines and the year of the
  // calendar, also when the calendar is hidden.
  auto look = [&](ui::Dialog& d) {
    seen.push_back(std::string(d.Item(kCalendar).visible() ? "calendar" : "") +
                   std::string(d.Item(kList).visible() ? "list" : "") + " " +
                   std::to_string(d.Item(kList).ItemCount()) + " " + std::to_string(d.Item(kCalendar).date().year));
  };
  Steps steps;
  steps.Focus(kAudience).Do(look).Focus(kDate1).Do(look).Focus(kDateType).Do(look);
  auto run = RunEditor(app, "TavrinTag100", {With(13, "1998"), "0", "0"}, steps.Ok());
  // The audience list has 8 lines while the hidden calendar still stands at the entered date,
  // 2015. Focus on date 1 empties the list and moves the calendar to 1998. The type of date brings
  // 10 lines, and the calendar keeps 1998 because that element isn't a date.
  EXPECT_EQ((std::vector<std::string>{"list 8 2015", "calendar 0 1998", "list 10 1998"}), seen);
  EXPECT_EQ("$QRN$C=" + With(13, "1998"), run.answer);
}

TEST(Tag100, SelectionAfterPicksInTheAudienceElement) {
  TempAppDir app(true);
  Steps steps;
  steps.Focus(kAudience);
  for (const char* line : {"b=学龄前儿童(0-5岁)", "c=小学生(5-10岁)", "u=不详", "m=普通成人"}) steps.Pick(kList, line);
  auto run = RunEditor(app, "TavrinTag100", {kField, "0", "0"}, steps.Ok());
  // The element has three positions and starts as "km ". b, c and u fill them in turn, and the
  // fourth pick, m, wraps round and replaces b, which leaves "mcu". Each recorded selection shows
  // where the next code will go: after u it is 0 to 1 again.
  EXPECT_EQ("$QRN$C=" + With(21, "mcu"), run.answer);
  EXPECT_EQ((std::vector<Selection>{{kAudience, 1, 2}, {kAudience, 2, 3}, {kAudience, 0, 1}, {kAudience, 1, 2}}),
            run.selections);
}

}  // namespace
