/*
 * Texts pass through UTF-8 in both directions; the two ways back differ only in what becomes of
 * characters GBK lacks.
 */
#include "platform/ui/wx/wx_text.h"

#include "platform/text/gbk.h"

namespace ui::wxb {

wxString ToWx(std::string_view gbk) {
  std::string utf8 = text::GbkToUtf8(gbk);
  return wxString::FromUTF8(utf8.data(), utf8.size());
}

std::optional<std::string> FromWx(const wxString& text) { return text::Utf8ToGbk(text.utf8_string()); }

std::string FromWxLossy(const wxString& text) { return text::Utf8ToGbkLossy(text.utf8_string()); }

}  // namespace ui::wxb
