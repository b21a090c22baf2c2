#include "remote/nii/catp_reply.h"

#include "common/plugin_result.h"

namespace nii {

// A CR before the LF is no part of the line: the record lines become the
// items of the record text, and a CR kept would end every value that the
// converters copy into the fields of a saved record (and every count and id
// read from the lines).
std::vector<std::string> ReplyLines(std::string_view reply) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    size_t lf = reply.find('\n', from);
    // Drops an unfinished last line: "a\r\nb\nc" gives "a" and "b".
    if (lf == std::string_view::npos) break;
    std::string_view line = reply.substr(from, lf - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    from = lf + 1;
  }
  return lines;
}

bool GetLabelValue(std::string_view reply, std::string_view label, std::string* value) {
  // The LF in front ties the label to a line start, so a label on the reply's very first line is
  // not found.
  std::string key = "\n";
  key.append(label);
  size_t at = reply.find(key);
  if (at == std::string_view::npos) return false;
  size_t start = at + key.size();
  size_t lf = reply.find('\n', start);
  // Without its LF the value may be cut short, so it counts as missing and *value stays untouched.
  if (lf == std::string_view::npos) return false;
  std::string_view v = reply.substr(start, lf - start);
  if (!v.empty() && v.back() == '\r') v.remove_suffix(1);
  if (value) *value = std::string(v);
  return true;
}

std::optional<int> ReadCount(std::string_view value) {
  size_t i = 0;
  while (i < value.size() && value[i] == ' ') ++i;
  if (i == value.size() || value[i] < '0' || value[i] > '9') return std::nullopt;
  long long n = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    n = n * 10 + (value[i] - '0');
    // Checking after each digit keeps n small enough for the cast to int: 1000000 passes, 1000001
    // does not.
    if (n > kMaxCount) return std::nullopt;
  }
  while (i < value.size() && value[i] == ' ') ++i;
  // Only blanks may follow the digits: " 12 " gives 12, "12a" gives nullopt.
  if (i != value.size()) return std::nullopt;
  return static_cast<int>(n);
}

std::string_view StatusPart(std::string_view reply) {
  constexpr std::string_view kRecord = "_DBNAME_=";
  // A record at the very start has no LF before it, so the search below would miss it.
  if (reply.substr(0, kRecord.size()) == kRecord) return {};
  size_t at = reply.find("\n_DBNAME_=");
  return at == std::string_view::npos ? reply : reply.substr(0, at + 1);
}

CatpStatus CheckCatpStatus(std::string_view reply) {
  auto has = [status = StatusPart(reply)](std::string_view text) {
    return status.find(text) != std::string_view::npos;
  };
  // Without this test an empty reply would match no phrase and get the general error answer at the
  // end.
  if (reply.empty()) return {false, common::FailAnswer("请求结果为空")};
  if (has("[Handle] userinf file open error") || has("SEARCH /1.0 CATP/1.0 000 403 Invalid"))
    return {false, common::FailAnswer("认证时间过期")};
  if (has("Service stop")) return {false, common::FailAnswer("系统停止服务")};
  if (has("Server error")) return {false, common::FailAnswer("认证时间过期")};
  // Stands after the failure phrases, so a reply with both "Server error" and "CATP/1.0 200 OK"
  // stops. The two notes below count only when neither of these status texts is present.
  if (has("CATP/1.0 200 OK") || has("CATP/1.0 422 Invalid Object-Body")) return {true, ""};
  if (has("(no permission for another library)")) return {false, common::DoneAnswer("认证与馆不符")};
  if (has("(Record is already existent in DB)")) return {false, common::DoneAnswer("重复提交馆藏")};
  return {false, common::FailAnswer("请求结果错误")};
}

}  // namespace nii
