#include "platform/ui/wx/font.h"

#include <wx/dcscreen.h>
#include <wx/fontenum.h>

#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

// Installed by setup; it has the CJK glyphs the program's faces would draw.
const wxString kFallbackFace = wxString::FromUTF8("WenQuanYi Zen Hei");

double ScreenDpi() {
  wxScreenDC dc;
  int dpi = dc.GetPPI().y;
  return dpi > 0 ? dpi : 96.0;
}

}  // namespace

double PointSizeForGlyphHeight(int pixelHeight, double screenDpi) {
  // The program's pixel heights are em heights (a negative LOGFONT height):
  // one point is 1/72 inch.
  return pixelHeight * 72.0 / screenDpi;
}

wxFont ToWxFont(const Font& font) {
  wxString face = ToWx(font.face);
  if (face.empty() || !wxFontEnumerator::IsValidFacename(face)) face = kFallbackFace;
  if (!wxFontEnumerator::IsValidFacename(face)) face.clear();
  wxFontInfo info(PointSizeForGlyphHeight(font.pixelHeight > 0 ? font.pixelHeight : 12, ScreenDpi()));
  info.Family(wxFONTFAMILY_DEFAULT);
  if (!face.empty()) info.FaceName(face);
  if (font.bold) info.Bold();
  return wxFont(info);
}

}  // namespace ui::wxb
