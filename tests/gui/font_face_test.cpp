// The program's fixed-pitch face on this desktop: rows padded with blanks to
// byte counts (the receivers' "%-10s%-30s" columns) line up, because a CJK
// character is as wide as two ASCII ones, at every pixel height it asks for.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "platform/ui/wx/font.h"
#include "platform/ui/wx/wx_text.h"
#include "tests/gui/gui_env.h"

namespace {

// A receiver row's first column: the name padded to 10 bytes.
std::string Padded(const std::string& name) { return name + std::string(10 - name.size(), ' '); }

TEST(GuiFontFace, PaddedColumnsOfTheProgramsFaceLineUp) {
  REQUIRE_DISPLAY();
  wxBitmap bitmap(400, 40);
  wxMemoryDC dc(bitmap);
  for (int height : {12, 14, 16, 18}) {
    SCOPED_TRACE(height);
    wxFont font = ui::wxb::ToWxFont(ui::Font{"宋体", height, false});
    EXPECT_EQ(wxString::FromUTF8("WenQuanYi Zen Hei Mono"), font.GetFaceName());
    dc.SetFont(font);
    // Where the id column starts after a Chinese name and after a Latin one.
    int chinese = dc.GetTextExtent(ui::wxb::ToWx(Padded("数据库用户"))).x;
    int latin = dc.GetTextExtent(ui::wxb::ToWx(Padded("demo2"))).x;
    int mixed = dc.GetTextExtent(ui::wxb::ToWx(Padded("张三abc"))).x;
    EXPECT_EQ(latin, chinese);
    EXPECT_EQ(latin, mixed);
    // The glyphs keep the pixel height the program asks for.
    int lineHeight = dc.GetTextExtent(ui::wxb::ToWx("国")).y;
    EXPECT_GE(lineHeight, height);
    EXPECT_LE(lineHeight, height * 3 / 2);
  }
}

}  // namespace
