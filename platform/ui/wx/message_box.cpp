#include <wx/msgdlg.h>

#include "platform/ui/wx/backend.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {

int ShowWxMessageBox(wxWindow* parent, const std::string& text, const std::string& title, unsigned style) {
  long wxStyle = wxCENTRE;
  switch (style & 0xF) {
    case MB_OKCANCEL: wxStyle |= wxOK | wxCANCEL; break;
    case MB_YESNO: wxStyle |= wxYES_NO; break;
    default: wxStyle |= wxOK; break;
  }
  switch (style & 0xF0) {
    case MB_ICONERROR: wxStyle |= wxICON_ERROR; break;
    case MB_ICONQUESTION: wxStyle |= wxICON_QUESTION; break;
    case MB_ICONWARNING: wxStyle |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: wxStyle |= wxICON_INFORMATION; break;
    default: break;
  }
  wxMessageDialog box(parent, ToWx(text), ToWx(title), wxStyle);
  switch (box.ShowModal()) {
    case wxID_OK: return IDOK;
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    default: return (style & 0xF) == MB_OK ? IDOK : (style & 0xF) == MB_YESNO ? IDNO : IDCANCEL;
  }
}

}  // namespace ui::wxb
