// The main program's small dialogs, headless: the text viewer turns LF (and,
// for the NII record text, FS and RS) into CR LF and offers its check box
// only for "系统通告"; the link dialog opens the page its title names.
#include <gtest/gtest.h>

#include "common/app_folder/outside_pages.h"
#include "common/two_letter.h"
#include "platform/ui/headless/script.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"
#include "workstation/dialogs/about_dialog.h"
#include "workstation/dialogs/link_dialog.h"
#include "workstation/dialogs/notice_dialog.h"

namespace {

namespace hl = ui::headless;

constexpr int kTextEdit = 2001;
constexpr int kAcknowledge = 3003;

// What one run of the viewer showed. The -1 in acknowledged means that no result was taken yet;
// View replaces it with the dialog's own value, 0 or 1 in these tests.
struct Shown {
  std::string caption;
  std::string text;
  bool boxVisible = false;
  int acknowledged = -1;
};

// Opens the viewer, notes what it shows, ticks the box when asked (and
// visible) and closes it with "退出".
Shown View(const testing_support::TempAppDir& app, const std::string& title, const std::string& text, bool tick) {
  Shown shown;
  hl::Script script;
  // This step runs inside DoModal, while the dialog is open, and copies the values out so that
  // they can be checked after View has returned.
  script.Expect("CNoticeDialog").Do([&](ui::Dialog& d) {
    shown.caption = d.caption();
    shown.text = d.Item(kTextEdit).text();
    shown.boxVisible = d.Item(kAcknowledge).visible();
  });
  if (tick) script.Check(kAcknowledge);
  script.Click(ui::IDCANCEL);
  // The script has to be in place before DoModal, which takes its steps from there. The tick comes
  // before the click, because the click closes the dialog.
  hl::Start(std::move(script));
  workstation::CNoticeDialog dialog;
  dialog.appDir = app.path();
  dialog.title = title;
  dialog.text = text;
  dialog.DoModal();
  shown.acknowledged = dialog.acknowledged;
  return shown;
}

TEST(NoticeDialog, NoticesTurnLfIntoCrLfAndOnlyTheBulletinOffersTheBox) {
  testing_support::TempAppDir app;
  // Only LF is converted for this title: the \x1E comes through as it is. The tick counts although
  // the dialog is closed with IDCANCEL.
  Shown bulletin = View(app, "系统通告", "第一行\n第二行\n\x1E不变", true);
  EXPECT_EQ("系统通告", bulletin.caption);
  EXPECT_GBK_EQ("第一行\r\n第二行\r\n\x1E不变", bulletin.text);
  EXPECT_TRUE(bulletin.boxVisible);
  EXPECT_EQ(1, bulletin.acknowledged);

  Shown untouched = View(app, "系统通告", "a\nb", false);
  EXPECT_EQ(0, untouched.acknowledged);

  Shown notice = View(app, "系统通知", "a\nb\n", false);
  EXPECT_GBK_EQ("a\r\nb\r\n", notice.text);
  EXPECT_FALSE(notice.boxVisible);
  EXPECT_EQ(0, notice.acknowledged);
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
}

TEST(NoticeDialog, AnyOtherTitleShowsTheNiiRecordTextWithItsSeparatorsAsLines) {
  testing_support::TempAppDir app;
  // For this title the text member is not used. The content comes from Storage/Nii-Text.txt, and
  // without that file the viewer shows an empty text.
  EXPECT_EQ("", View(app, "NII数据原文", "ignored", false).text);   // no file yet
  // Only the first line of the file is decoded and shown, so "second line" must not appear. Each
  // separator becomes a line end of its own: \x1E followed by \x1C gives two, hence the empty line
  // before "TRD=".
  app.Write("Storage/Nii-Text.txt",
            common::EncodeTwoLetter("_DBNAME_=BOOK\x1EID=BA1\x1E\x1CTRD=书名\nx") + "\n" + "second line\n");
  Shown shown = View(app, "NII数据原文", "ignored", false);
  EXPECT_EQ("NII数据原文", shown.caption);
  EXPECT_GBK_EQ("_DBNAME_=BOOK\r\nID=BA1\r\n\r\nTRD=书名\r\nx", shown.text);
  EXPECT_FALSE(shown.boxVisible);
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
}

TEST(LinkDialog, EachTitleOpensItsOwnPage) {
  testing_support::TempAppDir app(true);
  const std::pair<const char*, const char*> table[] = {
      {"系统配置文件", common::kProductPage}, {"软件系统网站", common::kProductPage},
      {"书目检索服务", common::kNiiSearchPage}, {"检查运行状态", common::kNiiStatusPage},
      {"查阅日本假日", common::kHolidayPage},   {"查阅日本年号", common::kEraNamesPage},
  };
  for (const auto& [title, key] : table) {
    std::string page = common::OutsidePage(app.path(), key);
    // An unknown title also gives "", so without this check a missing page entry could pass the
    // comparison below as two equal empty strings.
    ASSERT_FALSE(page.empty()) << key;
    EXPECT_EQ(page, workstation::CLinkDialog::TargetForTitle(app.path(), title)) << title;
  }
  EXPECT_EQ("", workstation::CLinkDialog::TargetForTitle(app.path(), "别的标题"));

  std::string caption, message, link;
  hl::Start(hl::Script().Expect("CLinkDialog").Do([&](ui::Dialog& d) {
    caption = d.caption();
    message = d.Item(3001).text();
    link = d.Item(3002).text();
  }).Click(ui::IDOK));
  // The dialog gets a title and a message but no address; the link it shows must follow from the
  // title alone.
  workstation::CLinkDialog dialog;
  dialog.appDir = app.path();
  dialog.title = "书目检索服务";
  dialog.message = "打开检索服务页面";
  dialog.DoModal();
  EXPECT_EQ("书目检索服务", caption);
  EXPECT_EQ("打开检索服务页面", message);
  EXPECT_EQ(common::OutsidePage(app.path(), common::kNiiSearchPage), link);
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
}

TEST(NoticeDialog, OpensWithTheFirstCharacterOfItsTextSelected) {
  testing_support::TempAppDir app;
  int start = -1, end = -1, focus = 0;
  hl::Start(hl::Script().Expect("CNoticeDialog").Do([&](ui::Dialog& d) {
    start = d.Item(kTextEdit).selStart();
    end = d.Item(kTextEdit).selEnd();
    focus = d.focus();
  }).Click(ui::IDCANCEL));
  workstation::CNoticeDialog dialog;
  dialog.appDir = app.path();
  dialog.title = "系统通知";
  dialog.text = "今晚维护";
  dialog.DoModal();
  EXPECT_EQ(0, start);
  EXPECT_EQ(1, end);
  EXPECT_EQ(kTextEdit, focus);
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
}

// What the link label looked like at one moment.
struct LinkLook {
  ui::Colour colour = 0;
  bool underlined = false;
  bool timer = false;
  ui::Rect rect;
  std::string tip;
};

LinkLook LookAt(ui::Dialog& d) {
  const ui::Control& label = d.Item(3002);
  LinkLook look{label.textColour(), label.font() && label.font()->underline,
                d.timers().count(workstation::CLinkLabel::kHoverTimer) != 0, label.rect()};
  if (d.Has(workstation::CLinkLabel::kTipControl))
    for (const ui::Tip& tip : d.Item(workstation::CLinkLabel::kTipControl).tips())
      if (tip.toolId == 3002) look.tip = tip.text;
  return look;
}

TEST(LinkLabel, HoverTurnsItRedAndUnderlinesItUntilTheMouseLeaves) {
  testing_support::TempAppDir app(true);
  using workstation::CLinkLabel;
  std::vector<LinkLook> looks;
  auto look = [&](ui::Dialog& d) { looks.push_back(LookAt(d)); };
  // The label sits at (60, 128) in the window.
  hl::Start(hl::Script()
                .Expect("CLinkDialog")
                .Do(look)
                .Do([](ui::Dialog& d) { static_cast<workstation::CLinkDialog&>(d).link.SetUnderline(-1); })
                .Do(look)
                .MoveMouse(ui::Point{62, 130})
                .Do(look)
                .Wait(CLinkLabel::kHoverMilliseconds)
                .Do(look)
                .MoveMouse(ui::Point{5, 200})
                .Wait(CLinkLabel::kHoverMilliseconds)
                .Do(look)
                .Click(ui::IDOK));
  workstation::CLinkDialog dialog;
  dialog.appDir = app.path();
  dialog.title = "别的标题";
  dialog.message = "m";
  dialog.DoModal();
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  ASSERT_EQ(5u, looks.size());
  const std::string product = common::OutsidePage(app.path(), common::kProductPage);
  // Any other title keeps the label's own target: the product page.
  EXPECT_EQ(product, dialog.link.target());
  EXPECT_EQ(product, looks[0].tip);
  // Fitted to its text in the label's font (12 pixels, half of it a byte).
  EXPECT_EQ((ui::Rect{60, 128, static_cast<int>(product.size()) * 6, 16}), looks[0].rect);
  EXPECT_EQ(CLinkLabel::kLinkColour, looks[0].colour);
  EXPECT_TRUE(looks[0].underlined) << "the dialog underlines always";
  EXPECT_FALSE(looks[1].underlined) << "while hovering only, and not hovering";
  EXPECT_EQ(CLinkLabel::kHoverColour, looks[2].colour);
  EXPECT_TRUE(looks[2].underlined);
  EXPECT_TRUE(looks[2].timer);
  EXPECT_EQ(CLinkLabel::kHoverColour, looks[3].colour) << "still over it after a tick";
  EXPECT_EQ(CLinkLabel::kLinkColour, looks[4].colour);
  EXPECT_FALSE(looks[4].underlined);
  EXPECT_FALSE(looks[4].timer);
}

TEST(LinkDialog, ShowsTheProgramsIcon) {
  testing_support::TempAppDir app(true);
  std::string icon;
  hl::Start(hl::Script().Expect("CLinkDialog").Do([&](ui::Dialog& d) { icon = d.Item(1000).image(); }).Click(ui::IDOK));
  workstation::CLinkDialog dialog;
  dialog.appDir = app.path();
  dialog.title = "软件系统网站";
  dialog.DoModal();
  EXPECT_EQ("Control/Tavrin.png", icon);
}

TEST(AboutDialog, ItsFiveLinesNameTheProgramItsManualAndWhereToReportAFault) {
  testing_support::TempAppDir app(true);
  std::vector<std::string> lines;
  hl::Start(hl::Script().Expect("CAboutDialog").Do([&](ui::Dialog& d) {
    for (int id = 1002; id <= 1006; ++id) lines.push_back(d.Item(id).text());
  }).Click(ui::IDOK));
  workstation::CAboutDialog about(app.path());
  about.DoModal();
  ASSERT_EQ(5u, lines.size());
  std::string all;
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(std::string::npos, line.find("请在此填写")) << line;
    all += line + "\n";
  }
  for (const char* part : {"Tavrin", "Tavrin.pdf", "README"}) EXPECT_NE(std::string::npos, all.find(part)) << part;
  EXPECT_NE(std::string::npos, all.find("故障")) << all;
}

}  // namespace
