#include "platform/ui/wx/image.h"

#include <wx/image.h>
#include <wx/log.h>

#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"

namespace ui::wxb {

wxBitmap LoadPicture(const std::string& appDir, const std::string& fileName) {
  if (fileName.empty()) return wxNullBitmap;
  std::string path = fileName[0] == '/' ? fileName : fs::Join(appDir, fileName);
  if (!fs::Exists(path)) return wxNullBitmap;
  wxLogNull quiet;   // an unreadable file is an empty picture, not a log window
  wxImage image;
  if (!image.LoadFile(wxString::FromUTF8(fs::ToDisk(path)), wxBITMAP_TYPE_ANY)) return wxNullBitmap;
  return wxBitmap(image);
}

}  // namespace ui::wxb
