#include "convert/engine/structure_bytes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "convert/engine/record_text.h"

namespace convert {
namespace {

// None of these is ever a GBK trail byte, so each is found byte by byte.
constexpr std::string_view kStructureBytes = "\x1B\x1C\x1D\x1F";

// The tag of the item that holds position at (the item's text up to its
// "=", without the bytes blanked); empty for an item without a tag.
std::string ItemTagAt(std::string_view text, size_t at) {
  const size_t rs = text.rfind(kRS, at);
  const size_t begin = rs == std::string_view::npos ? 0 : rs + 1;
  std::string_view item = text.substr(begin, text.find(kRS, at) - begin);
  std::string tag;
  for (char c : item.substr(0, item.find('=')))
    if (kStructureBytes.find(c) == std::string_view::npos) tag.push_back(c);
  return tag;
}

// The next of them at or after from, or npos. A byte loop: find_first_of
// looks every byte of the text up in the set with a call of its own.
size_t FindStructureByte(std::string_view text, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    // 0x1B ... 0x1F but RS.
    const unsigned char c = static_cast<unsigned char>(text[i]) - 0x1B;
    if (c <= 4 && c != 3) return i;
  }
  return std::string_view::npos;
}

// Whether text holds any of them (FS left out with skipFs). Records mostly
// hold none: a vectorised search for each is asked first.
bool HoldsStructureByte(std::string_view text, bool skipFs) {
  for (char c : kStructureBytes)
    if ((c != kFS || !skipFs) && text.find(c) != std::string_view::npos) return true;
  return false;
}

// True when text held any of them.
bool Blank(std::string& text, std::vector<std::string>& tags) {
  if (!HoldsStructureByte(text, false)) return false;
  bool any = false;
  for (size_t at = FindStructureByte(text, 0); at != std::string::npos;
       at = FindStructureByte(text, at + 1)) {
    std::string tag = ItemTagAt(text, at);
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
    text[at] = ' ';
    any = true;
  }
  return any;
}

}  // namespace

std::string BlankStructureBytes(ConversionState& state, std::string_view source, bool cutAtFs) {
  // Records mostly hold none: one search of the whole source for each byte
  // answers for all the records cut from it.
  if (!HoldsStructureByte(source, cutAtFs)) return {};
  std::vector<std::string> tags;
  bool blanked = Blank(state.workRecord, tags);
  for (std::string& linked : state.linkedAuthorRecords) blanked = Blank(linked, tags) || blanked;
  if (!blanked) return {};
  std::string line = "NII数据中的控制字符已改为空格";
  for (size_t i = 0; i < tags.size(); ++i) line += (i ? " [" : "：[") + tags[i] + "]";
  line.push_back(kESC);
  return line;
}

}  // namespace convert
