#include "account_fields.h"

#include "common/pieces.h"

namespace account {

std::string JoinContent(const Content& content) { return common::JoinPieces(content, common::kColumnSep); }

Content ContentOfRow(const std::string& row) {
  std::vector<std::string> fields = common::SplitPieces(row, common::kColumnSep);
  // Padding to 17 makes a short row give empty fields and keeps the copied range, indexes 1 to 15,
  // inside the vector.
  fields.resize(kContentFields + 2);
  return Content(fields.begin() + 1, fields.begin() + 1 + kContentFields);
}

std::string CheckAccountName(const std::string& name) {
  if (name.empty()) return "用户名不能为空！";
  if (name.size() < 3) return "用户名长度限定为3-10个数字或字母！";
  if (!common::AllLettersOrDigits(name)) return "用户名只能使用数字或字母！";
  return {};
}

std::string CheckPassword(const std::string& password, const std::string& repeat) {
  if (password.empty()) return "密码不能为空！";
  if (password.size() < 3) return "密码长度限定为3-10个数字或字母！";
  if (password != repeat) return "两次输入密码不同！";
  if (!common::AllLettersOrDigits(password)) return "密码只能使用数字或字母！";
  return {};
}

const std::vector<ContentField>& EditableFields() {
  static const std::vector<ContentField> fields = {kPassword, kDisplayName, kAddress, kTelephone, kEmail};
  return fields;
}

std::string FieldCaption(ContentField field) {
  switch (field) {
    case kPassword: return "密码";
    case kDisplayName: return "姓名";
    case kAddress: return "通讯地址";
    case kTelephone: return "电话";
    case kEmail: return "E-Mail";
    default: return {};
  }
}

bool FitsRowField(const std::string& text) {
  return common::FindAtBoundary(text, common::kColumnSep) == std::string::npos &&
         text.find("_ERROR_WARN_=") == std::string::npos;
}

// read and edited must hold all kContentFields texts, as they are indexed unchecked. If the
// address was read as A and left alone while the server now has B, B stays; edited to C, C is
// sent.
Content MergeChanges(const Content& server, const Content& read, const Content& edited) {
  Content out = server;
  out.resize(kContentFields);
  for (ContentField f : EditableFields())
    if (edited[f] != read[f]) out[f] = edited[f];
  return out;
}

}  // namespace account
