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

// True when text held any of them.
bool Blank(std::string& text, std::vector<std::string>& tags) {
  bool any = false;
  for (size_t at = text.find_first_of(kStructureBytes); at != std::string::npos;
       at = text.find_first_of(kStructureBytes, at + 1)) {
    std::string tag = ItemTagAt(text, at);
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
    text[at] = ' ';
    any = true;
  }
  return any;
}

}  // namespace

std::string BlankStructureBytes(ConversionState& state) {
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
