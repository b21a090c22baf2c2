// How the settings dialog names a setting to the user: the page it stands
// on, the label beside its control, and its key in the settings file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace system_settings {

// The captions of the six tab pages, in order.
inline constexpr std::array<const char*, 6> kPageCaptions = {"控制信息", "保存文件", "检索初始",
                                                             "代理服务", "本馆字段", "联合字段"};

// "“page”标签下“label”（Key）"; for a key the table lacks, the key alone.
std::string SettingName(std::string_view key);

}  // namespace system_settings
