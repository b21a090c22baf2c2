#include "workstation/login/account_check.h"

#include "common/pieces.h"
#include "common/user_rows.h"
#include "common/contracts/form_bodies.h"

namespace workstation {

namespace {
AccountCheck Refused(std::string text, std::string title) { return {{}, std::move(text), std::move(title)}; }
}  // namespace

// Nothing else is sent, so a pattern character can never match other accounts.
bool ValidUserName(const std::string& name) {
  return !name.empty() && name.size() <= 10 && common::AllLettersOrDigits(name);
}

std::optional<AccountCheck> OpenAccountSession(common::RomateSession& session) {
  switch (session.Open()) {
    case common::RomateSession::Opened::NotLoadable:
      return Refused("TavrinRomate.dll加载失败！", "系统异常 MAIN-001");
    case common::RomateSession::Opened::NoExport:
      return Refused("TavrinRomate.dll调用导出函数失败！", "系统异常 MAIN-002");
    case common::RomateSession::Opened::Ok:
      break;
  }
  return std::nullopt;
}

AccountCheck CheckAccount(common::RomateSession& session, const std::string& name,
                          const std::optional<std::string>& password, const std::string& today) {
  auto answer = session.Send(requests::SelectUserContent(name));
  if (!answer.ok) return Refused("用户登录 - " + answer.text, "系统异常 MAIN-003");
  // Exactly one account must answer.
  if (answer.text.empty() || answer.text.find('\n') != std::string::npos) return Refused("用户错误！", "操作提示");
  const std::string& content = answer.text;
  if (password && common::PieceOr(content, common::kColumnSep, 0) != *password) return Refused("密码错误！", "操作提示");
  if (!common::AccountOpenOn(common::PieceOr(content, common::kColumnSep, 6), today))
    return Refused("已经停用！", "操作提示");
  return {name + std::string(common::kColumnSep) + content, {}, {}};
}

}  // namespace workstation
