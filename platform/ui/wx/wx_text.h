// The one place where model texts (GBK) and toolkit texts meet.
#pragma once

#include <wx/string.h>

#include <optional>
#include <string>
#include <string_view>

namespace ui::wxb {

// A GBK text for the toolkit; bytes with no character become U+FFFD each.
wxString ToWx(std::string_view gbk);
// A toolkit text as GBK; nullopt when a character has no GBK form.
std::optional<std::string> FromWx(const wxString& text);
// A toolkit text as GBK with '?' for characters that have none (for texts the
// toolkit made itself, never for what the user typed).
std::string FromWxLossy(const wxString& text);

}  // namespace ui::wxb
