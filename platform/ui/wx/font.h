// Fonts and colours of the model as the toolkit's.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include "platform/ui/types.h"

namespace ui::wxb {

// The face at a size whose glyphs are font.pixelHeight pixels tall (the
// toolkit's own pixel size is the line height, which gives smaller glyphs).
// A face the system lacks falls back to the installed CJK face.
wxFont ToWxFont(const Font& font);

// The point size that gives glyphs of this pixel height on this screen.
double PointSizeForGlyphHeight(int pixelHeight, double screenDpi);

inline wxColour ToWxColour(Colour c) {
  return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                  static_cast<unsigned char>((c >> 16) & 0xFF));
}

}  // namespace ui::wxb
