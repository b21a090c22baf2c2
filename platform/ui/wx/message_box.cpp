#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "platform/ui/wx/backend.h"
#include "platform/ui/wx/typed_text.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

// What a window manager's title bar holds besides the title: the window's
// icon and its buttons.
constexpr int kTitleBarAllowance = 110;

// The program's box titles carry its error codes ("系统异常 MAIN-014"). A
// box as narrow as its text got its title cut by the window manager
// ("系统异常… IN-014"), so the box is made wide enough for the whole title.
// The generic dialog is used because only it can be widened before it shows.
class MessageBoxDialog : public wxGenericMessageDialog {
 public:
  using wxGenericMessageDialog::wxGenericMessageDialog;

 protected:
  void AddMessageDialogDetails(wxSizer* sizer) override {
    wxFont bold = GetFont().Bold();
    int width = 0, height = 0;
    GetTextExtent(GetTitle(), &width, &height, nullptr, nullptr, &bold);
    sizer->Add(width + kTitleBarAllowance, 0);
  }
};

}  // namespace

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
  MessageBoxDialog box(parent, ToWx(BoxLineBreaks(text)), ToWx(title), wxStyle);
  switch (box.ShowModal()) {
    case wxID_OK: return IDOK;
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    default: return (style & 0xF) == MB_OK ? IDOK : (style & 0xF) == MB_YESNO ? IDNO : IDCANCEL;
  }
}

}  // namespace ui::wxb
