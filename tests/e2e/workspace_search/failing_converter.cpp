// A monograph converter that refuses every record, as a converter does that
// cannot read its settings: two message lines, each ended by ESC.
#include <string>

#include "platform/plugin/export.h"

namespace {
std::string Refuse(const std::string&) { return "$QRN$W=参数文件缺失\x1B" "无法转换\x1B"; }
}  // namespace

TAVRIN_PLUGIN_EXPORT(TavrinTransBooks, Refuse)
