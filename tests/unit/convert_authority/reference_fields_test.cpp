// The see references (400, 410, 430) and see-also references (500, 510,
// 530), builder by builder.
#include <gtest/gtest.h>

#include "authority_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using authority_test::BuilderRun;
using authority_test::Record;
using convert::CAuthorityConverter;

// One row for a reference builder. A builder may add several fields, and the expected text then
// lists them in the order they are built, joined by a newline with none after the last.
struct ReferenceCase {
  const char* what;
  std::string record;
  void (CAuthorityConverter::*builder)();
  std::string expected;  // the fields built, one a line
};

// Takes the rows as a braced list, whose array lives until the call ends, so the loop can refer to
// them without copying.
void RunCases(std::initializer_list<ReferenceCase> cases) {
  for (const ReferenceCase& c : cases) {
    // Each row starts from its own record and an empty result, so counters such as the "/1" in @7
    // begin again for every row.
    BuilderRun run(c.record);
    // A failure is reported at this line whichever test made the call, so the row's description is
    // what identifies the case.
    EXPECT_GBK_EQ(c.expected, run.Run(c.builder)) << c.what;
  }
}

// The heading reading and the see-also readings take different forms in 400: the first has blank
// indicators and keeps the comma before @b, the second has indicator 1, drops the comma and
// carries a group number. That number counts the SAF groups, also those without a reading: with
// SAFD alone in the first group, the reading of the second gets "/2".
TEST(ReferenceFieldsTest, PersonalReadings) {
  RunCases({
      {"heading reading and see-also reading",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGR=ヤマダ, タロウ", "</HDNG>",
               "<SAF>", "SAFR=スズキ, ハナコ", "</SAF>"}),
       &CAuthorityConverter::AddReadingReferences,
       "400  @7da0ydc0y@aヤマダ,@bタロウ\n"
       "400 1@7da0ydc0y/1@aスズキ@bハナコ"},
      {"see-also readings numbered by their group",
       Record({"_DBNAME_=NAME", "TYPE=p", "<SAF>", "SAFD=甲", "</SAF>",
               "<SAF>", "SAFR=オツ", "</SAF>"}),
       &CAuthorityConverter::AddReadingReferences, "400 1@7da0ydc0y/2@aオツ"},
      {"a reading without comma goes whole under @a",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGR=ヤマダ", "</HDNG>"}),
       &CAuthorityConverter::AddReadingReferences, "400  @7da0ydc0y@aヤマダ"},
      {"not for a corporate body",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGR=ヤマダ", "</HDNG>"}),
       &CAuthorityConverter::AddReadingReferences, ""},
  });
}

// The forms come out in the order SFD, SFR, SFVR. "山田, *太*朗 (1950-)" loses its asterisks and its
// parenthesis becomes @f, giving "@a山田,@b太朗 ,@f1950-". The romanised heading takes its @f from
// DATE instead. See-also readings are built here without @7, while AddReadingReferences builds the
// same name with it; RemoveDuplicateFields ignores @7 when it compares fields and keeps the first.
TEST(ReferenceFieldsTest, PersonalVariantForms) {
  RunCases({
      {"romanised heading with the record's dates",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGVR=Yamada, Taro", "</HDNG>",
               "DATE=1950-"}),
       &CAuthorityConverter::AddPersonalReferences, "400 1@aYamada@bTaro,@f1950-"},
      {"see-from forms: display without *, reading, romanised",
       Record({"_DBNAME_=NAME", "TYPE=p", "<SF>", "SFD=山田, *太*朗 (1950-)",
               "SFR=ヤマダ, タロウ", "SFVR=Yamada, Taro", "</SF>"}),
       &CAuthorityConverter::AddPersonalReferences,
       "400 1@a山田,@b太朗 ,@f1950-\n"
       "400 1@aヤマダ,@bタロウ\n"
       "400 1@aYamada@bTaro"},
      {"see-also reading and romanised form, without script",
       Record({"_DBNAME_=NAME", "TYPE=p", "<SAF>", "SAFD=鈴木, 花子", "SAFR=スズキ, ハナコ",
               "SAFVR=Suzuki, Hanako", "</SAF>"}),
       &CAuthorityConverter::AddPersonalReferences,
       "400 1@aスズキ@bハナコ\n"
       "400 1@aSuzuki@bHanako"},
      {"not for a meeting",
       Record({"_DBNAME_=NAME", "TYPE=m", "<HDNG>", "HDNGVR=Taikai", "</HDNG>"}),
       &CAuthorityConverter::AddPersonalReferences, ""},
  });
}

// Corporate names split at periods as well as commas, so "日本, 文部*省. 大臣官房" gives one @a and two @b,
// while a blank inside a part stays. The number in @7 counts only the readings used, unlike in the
// personal 400: a first group with SAFD alone leaves "/1" to the second group. A romanised form
// follows the reading of its own group. Without TYPE the indicators are left out, so the field
// starts "410@a".
TEST(ReferenceFieldsTest, CorporateForms) {
  RunCases({
      {"corporate reading with dates",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGR=ニホン, ブンブショウ", "</HDNG>",
               "DATE=1871-"}),
       &CAuthorityConverter::AddCorporateReadingReference,
       "41002@7da0ydc0y@aニホン@bブンブショウ,@f1871-"},
      {"meeting reading",
       Record({"_DBNAME_=NAME", "TYPE=m", "<HDNG>", "HDNGR=タイカイ", "</HDNG>"}),
       &CAuthorityConverter::AddCorporateReadingReference, "41012@7da0ydc0y@aタイカイ"},
      {"no reading, no field",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGD=協会", "</HDNG>"}),
       &CAuthorityConverter::AddCorporateReadingReference, ""},
      {"see-from display with * and periods",
       Record({"_DBNAME_=NAME", "TYPE=c", "<SF>", "SFD=日本, 文部*省. 大臣官房", "</SF>"}),
       &CAuthorityConverter::AddCorporateReferences, "41002@a日本@b文部省@b大臣官房"},
      {"romanised heading, see-from reading and romanised form",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGVR=Nihon, Monbusho", "</HDNG>",
               "<SF>", "SFR=ニホン, モンブショウ. ダイジン カンボウ", "SFVR=Nippon", "</SF>"}),
       &CAuthorityConverter::AddCorporateReferences,
       "41002@aNihon@bMonbusho\n"
       "41002@aニホン@bモンブショウ@bダイジン カンボウ\n"
       "41002@aNippon"},
      {"see-also readings counted by the readings used",
       Record({"_DBNAME_=NAME", "TYPE=c", "<SAF>", "SAFD=甲", "</SAF>",
               "<SAF>", "SAFR=オツ", "SAFVR=Otsu", "</SAF>", "<SAF>", "SAFR=ヘイ, カイ", "</SAF>"}),
       &CAuthorityConverter::AddCorporateReferences,
       "41002@7da0ydc0y/1@aオツ\n"
       "41002@aOtsu\n"
       "41002@7da0ydc0y/2@aヘイ@bカイ"},
      {"meeting indicators",
       Record({"_DBNAME_=NAME", "TYPE=m", "<SAF>", "SAFR=オツ", "</SAF>"}),
       &CAuthorityConverter::AddCorporateReferences, "41012@7da0ydc0y/1@aオツ"},
      {"no type: empty indicators",
       Record({"_DBNAME_=NAME", "<HDNG>", "HDNGVR=Otsu", "</HDNG>", "<SAF>", "SAFR=オツ", "</SAF>"}),
       &CAuthorityConverter::AddCorporateReferences,
       "410@aOtsu\n"
       "410@7da0ydc0y/1@aオツ"},
      {"not for a person",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGVR=Otsu", "</HDNG>"}),
       &CAuthorityConverter::AddCorporateReferences, ""},
  });
}

// The database name decides which builders act: the series builders work on BOOK and the title
// builders on TITLE. Each record is therefore also given to a builder of the other kind, which
// must add nothing.
TEST(ReferenceFieldsTest, TitleAndSeriesForms) {
  // Holds heading, see-from and see-also items together, so one record shows both what a series
  // builder picks up and the order of its fields.
  const std::string book = Record({"_DBNAME_=BOOK", "<PTBL>", "PTBTR=叢書名", "PTBTRR=ソウショメイ",
                                   "</PTBL>", "<SF>", "SFD=別名", "SFR=ベツメイ", "SFVR=Betsumei",
                                   "</SF>", "<SAF>", "SAFR=カンレン", "SAFVR=Kanren", "</SAF>"});
  // SAFD and SAFR sit in the same group but feed different builders: the reading becomes a 430 in
  // AddTitleReferences and the display form a 530 in AddTitleSeeAlso.
  const std::string title = Record({"_DBNAME_=TITLE", "<HDNG>", "HDNG=源氏物語",
                                    "HDNGVR=Genji monogatari", "</HDNG>", "<SAF>",
                                    "SAFD=宇治十帖, 注釈", "SAFR=ウジ ジュウジョウ", "</SAF>"});
  // The series reading is built by two builders in two forms: AddSeriesReadingReference ends it
  // with @mjpn, and AddSeriesReferences starts its list with the same reading without @mjpn.
  RunCases({
      {"series reading", book, &CAuthorityConverter::AddSeriesReadingReference,
       "430  @7da0ydc0y@aソウショメイ@mjpn"},
      {"series forms", book, &CAuthorityConverter::AddSeriesReferences,
       "430  @7da0ydc0y@aソウショメイ\n"
       "430  @a別名@mjpn\n"
       "430  @aベツメイ@mjpn\n"
       "430  @aBetsumei@mjpn\n"
       "430  @aKanren@mjpn"},
      {"uniform-title forms", title, &CAuthorityConverter::AddTitleReferences,
       "430  @aGenji monogatari@mjpn\n"
       "430  @aウジ ジュウジョウ@mjpn"},
      {"no series forms for a uniform title", title, &CAuthorityConverter::AddSeriesReferences,
       ""},
      {"no uniform-title forms for a book", book, &CAuthorityConverter::AddTitleReferences, ""},
      {"uniform-title see-also", title, &CAuthorityConverter::AddTitleSeeAlso,
       "530@a宇治十帖@b注釈@mjpn@5z"},
  });
}

// The see-also name comes from SAFD of the first SAF group alone. If that group has only a
// reading, no field is made, even when a later group has SAFD. The record's DATE goes in
// parentheses into @g. The place of @5z differs: last in 500 and 530, but first in 510, ahead of
// @7. TYPE sets the indicators of 530 as well, so a title record with TYPE=m gives 53012.
TEST(ReferenceFieldsTest, SeeAlso) {
  RunCases({
      {"person", Record({"_DBNAME_=NAME", "TYPE=p", "<SAF>", "SAFD=鈴木, 花子", "</SAF>",
                         "DATE=1950-"}),
       &CAuthorityConverter::AddPersonalSeeAlso, "500 1@a鈴木@b花子@g(1950-)@5z"},
      // A form without a comma keeps its name instead of losing it.
      {"person, form without comma",
       Record({"_DBNAME_=NAME", "TYPE=p", "<SAF>", "SAFD=鈴木花子", "</SAF>"}),
       &CAuthorityConverter::AddPersonalSeeAlso, "500 1@a鈴木花子@5z"},
      {"only the first see-also group",
       Record({"_DBNAME_=NAME", "TYPE=p", "<SAF>", "SAFR=スズキ", "</SAF>", "<SAF>",
               "SAFD=鈴木", "</SAF>"}),
       &CAuthorityConverter::AddPersonalSeeAlso, ""},
      {"corporate body", Record({"_DBNAME_=NAME", "TYPE=c", "<SAF>", "SAFD=日本文庫協会", "</SAF>",
                                 "DATE=1892"}),
       &CAuthorityConverter::AddCorporateSeeAlso, "51002@5z@7da0yda0y@a日本文庫協会@g(1892)"},
      {"meeting in Latin script",
       Record({"_DBNAME_=NAME", "TYPE=m", "<SAF>", "SAFD=Library Congress", "</SAF>"}),
       &CAuthorityConverter::AddCorporateSeeAlso, "51012@5z@7da0yba0y@aLibrary Congress"},
      {"uniform title, meeting indicators, form without comma",
       Record({"_DBNAME_=TITLE", "TYPE=m", "<SAF>", "SAFD=宇治十帖", "</SAF>"}),
       &CAuthorityConverter::AddTitleSeeAlso, "53012@a宇治十帖@mjpn@5z"},
      {"no see-also group", Record({"_DBNAME_=NAME", "TYPE=c"}),
       &CAuthorityConverter::AddCorporateSeeAlso, ""},
  });
}

}  // namespace
