#include "platform/ui/wx/font.h"

#include <wx/dcscreen.h>
#include <wx/fontenum.h>

#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

// Installed by setup; it has the CJK glyphs the program's faces would draw.
const wxString kFallbackFace = wxString::FromUTF8("WenQuanYi Zen Hei");
// The program's own face is fixed-pitch, a CJK character as wide as two
// ASCII ones, and its texts line columns up by padding with blanks to a
// byte count: the installed face of that kind stands in for it.
const wxString kFixedPitchFace = wxString::FromUTF8("WenQuanYi Zen Hei Mono");

wxString InstalledFace(const std::string& programFace) {
  if (programFace == "宋体" || programFace == "新宋体") {
    if (wxFontEnumerator::IsValidFacename(kFixedPitchFace)) return kFixedPitchFace;
  }
  wxString face = ToWx(programFace);
  if (!face.empty() && wxFontEnumerator::IsValidFacename(face)) return face;
  if (wxFontEnumerator::IsValidFacename(kFallbackFace)) return kFallbackFace;
  return wxString();
}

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
  wxString face = InstalledFace(font.face);
  wxFontInfo info(PointSizeForGlyphHeight(font.pixelHeight > 0 ? font.pixelHeight : 12, ScreenDpi()));
  info.Family(wxFONTFAMILY_DEFAULT);
  if (!face.empty()) info.FaceName(face);
  if (font.bold) info.Bold();
  if (font.underline) info.Underlined();
  return wxFont(info);
}

}  // namespace ui::wxb
