// Pictures of the application folder.
#pragma once

#include <wx/bitmap.h>

#include <string>

namespace ui::wxb {

// The picture file, relative to appDir unless absolute; an empty bitmap when
// it is missing or unreadable (a picture control then shows nothing).
wxBitmap LoadPicture(const std::string& appDir, const std::string& fileName);

}  // namespace ui::wxb
