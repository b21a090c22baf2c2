/*
 * Calls one of three converter plug-ins with a record and separates its content from its failures.
 * The kind selects a table row with the plug-in's name, the report codes and the heading for a
 * failed answer. A caller that gets nullopt need not report again, except that an empty record
 * comes back without a message.
 */
#include "workstation/plugins/converter_client.h"

#include "common/contracts/converter_call.h"
#include "common/plugin_result.h"
#include "platform/plugin/plugin.h"
#include "workstation/plugins/plugin_call.h"

namespace workstation {

namespace {
struct ConverterSite {
  const char* plugin;
  const char* loadCode;
  const char* exportCode;
  const char* answerCode;
  const char* operation;
};

// The kind is used directly as an index, so the rows must stay in the order of ConverterKind: Book
// 0, Serial 1, Author 2. A new kind needs its row at the same position.
const ConverterSite& SiteOf(ConverterKind kind) {
  static const ConverterSite sites[] = {
      {contracts::kBooksConverter, "MAIN-075", "MAIN-076", "MAIN-077", "转换专著 - 读取转换参数错误:\r\n"},
      {contracts::kSeriesConverter, "MAIN-078", "MAIN-079", "MAIN-080", "转换连续出版物 - 读取转换参数错误:\r\n"},
      {contracts::kAuthorConverter, "MAIN-081", "MAIN-082", "MAIN-083", "转换责任者规范 - 读取转换参数错误:\r\n"},
  };
  return sites[static_cast<int>(kind)];
}
}  // namespace

std::optional<std::string> Convert(ui::Dialog& owner, const std::string& appDir, ConverterKind kind,
                                   const std::string& recordText) {
  const ConverterSite& site = SiteOf(kind);
  plugin::CallResult r = plugin::CallPlugin(appDir, site.plugin, contracts::ConverterArgument(appDir, recordText));
  switch (r.status) {
    case plugin::Status::NotLoadable:
      ShowFailure(owner, std::string(site.plugin) + ".dll加载失败！", site.loadCode);
      return std::nullopt;
    case plugin::Status::NoExport:
      ShowFailure(owner, std::string(site.plugin) + ".dll调用导出失败！", site.exportCode);
      return std::nullopt;
    case plugin::Status::Ok:
      break;
  }
  // The content is read raw: trimming would cut a record's last blanks.
  if (r.answer.compare(0, common::kDoneMark.size(), common::kDoneMark) != 0) {
    // An answer with neither mark is shown whole as the message. One shorter than the mark
    // compares as different and is treated as a failure too.
    std::string message = r.answer.compare(0, common::kFailMark.size(), common::kFailMark) == 0
                              ? r.answer.substr(common::kFailMark.size())
                              : r.answer;
    ShowFailure(owner, site.operation + contracts::WarningLines(message), site.answerCode);
    return std::nullopt;
  }
  std::string content = r.answer.substr(common::kDoneMark.size());
  // Reached when the answer is the success mark and nothing else.
  if (content.empty()) return std::nullopt;
  return content;
}

}  // namespace workstation
