/*
 * Draws a parsed tip in a borderless popup. The constructor parses the markup, settles colours and
 * fonts, then sizes the window from Measure. Measure also fills lineHeights_, one entry for each
 * line, and OnPaint reads it by the same index as lines_, so a change to the lines or fonts needs
 * a new Measure before the next paint.
 */
#include "platform/ui/wx/markup_tip.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

#include "platform/ui/wx/font.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {

namespace {
constexpr int kPadding = 6;
constexpr int kRuleHeight = 7;

wxColour Between(const wxColour& a, const wxColour& b) {
  // Averages channel by channel with integer division, so 255 and 0 give 127.
  return wxColour((a.Red() + b.Red()) / 2, (a.Green() + b.Green()) / 2, (a.Blue() + b.Blue()) / 2);
}
}  // namespace

MarkupTip::MarkupTip(wxWindow* parent, const std::string& markup, Colour light, Colour dark, const wxFont& font)
    : wxPopupWindow(parent, wxBORDER_NONE), lines_(ParseTipMarkup(markup)) {
  light_ = light == kDefaultColour ? wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK) : ToWxColour(light);
  dark_ = dark == kDefaultColour ? wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT) : ToWxColour(dark);
  mid_ = Between(light_, dark_);
  font_ = font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  bold_ = font_.Bold();
  // OnPaint covers the whole client area itself, so the toolkit need not erase the background
  // first, which would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &MarkupTip::OnPaint, this);
  // Has to come last: Measure uses lines_, font_ and bold_.
  SetClientSize(Measure());
}

wxSize MarkupTip::Measure() {
  wxClientDC dc(this);
  int width = 0, height = 0;
  lineHeights_.clear();
  for (const TipLine& line : lines_) {
    int w = 0, h = kRuleHeight;
    if (!line.rule) {
      // A line without runs keeps this height, so an empty line still shows as a gap.
      h = dc.GetCharHeight();
      for (const TipRun& run : line.runs) {
        dc.SetFont(run.bold ? bold_ : font_);
        wxSize extent = dc.GetTextExtent(ToWx(run.text));
        w += extent.x;
        h = std::max(h, extent.y);
      }
    }
    lineHeights_.push_back(h);
    width = std::max(width, w);
    height += h;
  }
  // Padding goes on both sides: content of 100 by 40 gives a window of 112 by 52.
  return wxSize(width + 2 * kPadding, height + 2 * kPadding);
}

void MarkupTip::ShowAt(const wxPoint& screen) {
  Position(screen, wxSize(0, 0));
  Show();
}

void MarkupTip::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  wxRect all(wxPoint(0, 0), GetClientSize());
  dc.GradientFillLinear(all, light_, mid_, wxSOUTH);
  dc.SetPen(wxPen(dark_));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(all);
  int y = kPadding;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const TipLine& line = lines_[i];
    if (line.rule) {
      dc.SetPen(wxPen(line.ruleColour == kDefaultColour ? dark_ : ToWxColour(line.ruleColour)));
      // Centres the line in its strip: 7 / 2 puts it 3 pixels below y.
      dc.DrawLine(kPadding, y + kRuleHeight / 2, all.width - kPadding, y + kRuleHeight / 2);
    } else {
      int x = kPadding;
      for (const TipRun& run : line.runs) {
        dc.SetFont(run.bold ? bold_ : font_);
        // Uncoloured text is black, not dark_, which serves the frame and uncoloured rules.
        dc.SetTextForeground(run.colour == kDefaultColour ? *wxBLACK : ToWxColour(run.colour));
        wxString text = ToWx(run.text);
        dc.DrawText(text, x, y);
        x += dc.GetTextExtent(text).x;
      }
    }
    y += lineHeights_[i];
  }
}

}  // namespace ui::wxb
