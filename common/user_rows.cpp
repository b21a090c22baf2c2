#include "common/user_rows.h"

#include "common/file_stamps.h"
#include "common/pieces.h"
#include "common/two_letter.h"
#include "platform/fs/fs.h"
#include "platform/secret/secret.h"

namespace common {

char FlagAt(const std::string& flags, int position) {
  return position >= 0 && position < static_cast<int>(flags.size()) ? flags[position] : '\0';
}

bool HasRight(const std::string& flags, int position) { return FlagAt(flags, position) == 'Y'; }

// Entry i labels flag position i + 3: the first belongs to kRightSearch (3), the eleventh to
// kRightSpare (13). Reordering the enum or this list alone would put labels on the wrong rights.
const std::vector<std::string>& RightLabels() {
  static const std::vector<std::string> labels = {"检索记录", "提交馆藏", "保存书目", "保存规范",
                                                  "阅读留言", "发送留言", "读通讯录", "数量统计",
                                                  "个人信息", "系统设置", "备用"};
  return labels;
}

bool HoldsControlByte(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20) return true;
  return false;
}

std::string UserFilePath(const std::string& appDir, const std::string& vekid) {
  return fs::Join(appDir, "User/User" + vekid + ".txt");
}

namespace {
std::vector<std::string> RowFields(const std::string& row) {
  auto fields = SplitPieces(row, kColumnSep);
  // Pads a short row with empty fields and cuts a longer one.
  fields.resize(kRowFieldCount);
  return fields;
}
}  // namespace

bool WriteUserFile(const std::string& appDir, const std::string& row) {
  auto fields = RowFields(row);
  const std::string& vekid = fields[kRowVekid];
  if (!fs::IsInsideRelative(vekid, false) || vekid.find("..") != std::string::npos) return false;
  for (int f : {kRowPassword, kRowNiiPassword}) {
    if (fields[f].empty()) continue;
    auto sealed = secret::Protect(appDir, fields[f]);
    if (!sealed) return false;   // never store a password readable
    fields[f] = *sealed;
  }
  // Every colleague's address, telephone and e-mail: for the owner's eyes only.
  std::string path = UserFilePath(appDir, vekid);
  if (!fs::MakeOwnerOnlyDirectory(fs::Join(appDir, "User"))) return false;
  if (!fs::WriteFileAtomic(path, EncodeTwoLetter(JoinPieces(fields, kColumnSep)) + "\n", fs::Access::OwnerOnly))
    return false;
  // Comes after the write, which would otherwise leave the file with the current time.
  SetFileStamp(path, WritetimeToStamp(fields[kRowWritetime]));
  return true;
}

std::optional<std::string> ReadUserFile(const std::string& appDir, const std::string& path,
                                        bool openPasswords) {
  auto lines = fs::ReadLines(path);
  if (!lines || lines->empty()) return std::nullopt;
  auto fields = RowFields(DecodeTwoLetter(lines->front()));
  for (int f : {kRowPassword, kRowNiiPassword}) {
    // Sealed text never reaches the caller: each password field is either opened or emptied, and a
    // failed unsealing still returns the rest of the row.
    if (!openPasswords || fields[f].empty()) {
      fields[f].clear();
      continue;
    }
    auto plain = secret::Unprotect(appDir, fields[f]);
    fields[f] = plain ? *plain : std::string();
  }
  return JoinPieces(fields, kColumnSep);
}

LoginFields LoginFields::FromUserRow(const std::string& row) {
  auto f = RowFields(row);
  return LoginFields{f[kRowVekid],  f[kRowDisplayName], f[kRowUnitFullName], f[kRowLocations],
                     f[kRowUserFlags], f[kRowNiiCode],  f[kRowNiiUser],      f[kRowNiiPassword]};
}

std::string LoginFields::ToHandOver() const {
  std::string out;
  for (const std::string* f : {&vekid, &displayName, &unitFullName, &locations, &userFlags, &niiCode, &niiUser}) {
    out.append(*f);
    out.append(kColumnSep);
  }
  // Seven fields and this extra separator make eight places, so FromHandOver finds piece 7 empty.
  out.append(kColumnSep);   // the NII password's place, left empty
  return out;
}

LoginFields LoginFields::FromHandOver(const std::string& text) {
  LoginFields l;
  // Must list the fields in the order ToHandOver writes them, with the password last.
  std::string* fields[] = {&l.vekid, &l.displayName, &l.unitFullName, &l.locations,
                           &l.userFlags, &l.niiCode, &l.niiUser, &l.niiPassword};
  for (int i = 0; i < 8; ++i) GetPiece(text, kColumnSep, i, *fields[i]);
  return l;
}

// Comparing as text gives date order because both have a fixed width with the year first.
bool AccountOpenOn(const std::string& stopDate, const std::string& today) { return today <= stopDate; }

}  // namespace common
