#include "settings_labels.h"

namespace system_settings {

namespace {

struct SettingLabel {
  std::string_view key;
  int page;
  const char* label;
};

// Every setting a user can type or pick text into, with the label its control
// stands under or beside.
constexpr SettingLabel kLabels[] = {
    {"LocaTotal", 0, "馆藏地点"},      {"LocaSelec", 0, "馆藏地点"},      {"SaveDBSsm", 1, "本地库"},
    {"SaveISOsm", 1, "书目"},          {"SaveISOgf", 1, "规范"},          {"InitDatab", 2, "检索初始值"},
    {"InitWaysF", 2, "检索初始值"},    {"InitLogiA", 2, "检索初始值"},    {"InitLogiB", 2, "检索初始值"},
    {"InitLogiC", 2, "检索初始值"},    {"InitWaysA", 2, "检索初始值"},    {"InitWaysB", 2, "检索初始值"},
    {"InitWaysC", 2, "检索初始值"},    {"ProxyHost", 3, "IP地址"},        {"ProxyPort", 3, "端口"},
    {"ProxyUser", 3, "用户"},          {"ProxPassw", 3, "密码"},          {"CtrlTagBK", 4, "记录控制号 专著"},
    {"CtrlTagSE", 4, "记录控制号 连续出版物"}, {"ClassiTag", 4, "分类号 字段"}, {"ClasSubTa", 4, "分类号 子字段"},
    {"ClasVerTO", 4, "分类号 版本"},   {"ClasVerSE", 4, "分类号 版本"},   {"HoldBKTag", 4, "馆藏信息 字段"},
    {"HoldBKSub", 4, "馆藏信息 子字段"}, {"HoldUnitC", 4, "馆藏信息 馆代码"}, {"HoldInitS", 4, "馆藏信息 初始值"},
    {"NiiCCNTag", 5, "国内类号 字段"}, {"NiiCCNSub", 5, "国内类号 子字段"}, {"NiiCNDTag", 5, "NII类号 字段"},
    {"NiiCNDSub", 5, "NII类号 子字段"}, {"LoanUnitC", 5, "TERLA馆际互借 馆代码"},
    {"LoanSelec", 5, "TERLA馆际互借 互借方式"},
};

}  // namespace

std::string SettingName(std::string_view key) {
  for (const SettingLabel& l : kLabels)
    if (l.key == key)
      return std::string("“") + kPageCaptions[l.page] + "”标签下“" + l.label + "”（" + std::string(key) + "）";
  return "“" + std::string(key) + "”";
}

}  // namespace system_settings
