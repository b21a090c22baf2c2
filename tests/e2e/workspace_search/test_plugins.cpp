// Plug-ins for the tests only, copied into a test's own Execute folder under
// the names of the real ones:
// - a monograph converter that answers the file books-answer.txt of the
//   application folder when there is one, and otherwise refuses every
//   record as one does that cannot read its settings (two message lines,
//   each ended by ESC);
// - an authority converter whose record is made from the NII record's ID:
//   a 001 and a 200 of that ID, with a second 200 for an ID ending in 7 and
//   none for an ID ending in 9;
// - an NII client that answers every request with the file nii-answer.txt
//   of the application folder and notes each request in nii-requests.txt.
// The application folder is piece 0 of every argument.
#include <fstream>
#include <sstream>
#include <string>

#include "platform/plugin/export.h"

namespace {

std::string FolderOf(const std::string& argument) { return argument.substr(0, argument.find("◎")); }

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  *text = out.str();
  return true;
}

std::string Books(const std::string& argument) {
  std::string answer;
  if (ReadFile(FolderOf(argument) + "/books-answer.txt", &answer)) return "$QRN$C=" + answer;
  return "$QRN$W=参数文件缺失\x1B" "无法转换\x1B";
}

std::string Authors(const std::string& argument) {
  size_t at = argument.find("ID=");
  std::string id = at == std::string::npos ? "" : argument.substr(at + 3, argument.find('\x1E', at) - at - 3);
  std::string record = "00000nx  \x1E" "001" + id;
  char last = id.empty() ? ' ' : id.back();
  if (last != '9') record += "\x1E" "200 0@a" + id;
  if (last == '7') record += "\x1E" "200 0@a" + id + "-2";
  return "$QRN$C=" + record + "\x1C";
}

std::string Canned(const std::string& argument) {
  std::string dir = FolderOf(argument);
  std::ofstream(dir + "/nii-requests.txt", std::ios::binary | std::ios::app) << argument << '\n';
  std::string answer;
  ReadFile(dir + "/nii-answer.txt", &answer);
  return "$QRN$C=" + answer;
}

}  // namespace

TAVRIN_PLUGIN_EXPORT(TavrinTransBooks, Books)
TAVRIN_PLUGIN_EXPORT(TavrinTransAuthor, Authors)
TAVRIN_PLUGIN_EXPORT(TavrinRomateNII, Canned)
