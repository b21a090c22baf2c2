// A small popup that draws a marked-up tip: bold and coloured runs, rules,
// one line after another, on the balloon's shading.
#pragma once

#include <wx/popupwin.h>

#include <string>
#include <vector>

#include "platform/ui/types.h"
#include "platform/ui/wx/tip_markup.h"

namespace ui::wxb {

class MarkupTip : public wxPopupWindow {
 public:
  // light and dark: the balloon's shading (kDefaultColour: the toolkit's tip
  // colours); font: the text's face, bold where the mark-up says.
  MarkupTip(wxWindow* parent, const std::string& markup, Colour light, Colour dark, const wxFont& font);
  // Shows it with its top left at the screen point.
  void ShowAt(const wxPoint& screen);
  const std::vector<TipLine>& lines() const { return lines_; }

 private:
  void OnPaint(wxPaintEvent& event);
  wxSize Measure();

  std::vector<TipLine> lines_;
  wxColour light_, mid_, dark_;
  wxFont font_, bold_;
  std::vector<int> lineHeights_;
};

}  // namespace ui::wxb
