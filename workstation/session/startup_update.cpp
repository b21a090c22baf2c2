#include "workstation/session/startup_update.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "common/file_stamps.h"
#include "common/installed_stamps.h"
#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "platform/fs/fs.h"
#include "platform/secret/secret.h"
#include "common/contracts/form_bodies.h"
#include "common/contracts/program_files.h"
#include "common/contracts/host_notify.h"
#include "common/romate/romate_session.h"

namespace workstation {

namespace {

// The server's row count: decimal digits only, within int; nullopt for
// anything else, so a garbled or huge count never wraps into a small one.
std::optional<int> ParseRowCount(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The account of the first row that holds a byte below 0x20, when a page
// has one: a row with a line end arrives as more lines than the page's share
// of the count, of too few fields each. Its name is given only when it is a
// plain account name.
std::optional<std::string> RowWithControlBytes(const std::vector<std::string>& lines, int rowsOnPage) {
  bool torn = static_cast<int>(lines.size()) > rowsOnPage;
  for (const std::string& line : lines) {
    bool tooFewFields = common::SplitPieces(line, common::kColumnSep).size() < common::kRowFieldCount;
    if (!common::HoldsControlByte(line) && !(torn && tooFewFields)) continue;
    std::string account = common::PieceOr(line, common::kColumnSep, common::kRowUsername);
    return common::AllLettersOrDigits(account) ? account : std::string();
  }
  return std::nullopt;
}

// How a step of the update ended: the next step follows, or the update is
// over (its phase already handed to the view).
enum class Step { GoOn, Ended };

class Update {
 public:
  Update(const std::string& appDir, const common::ServerConfig& servers, StartupView& view)
      : appDir_(appDir), servers_(servers), view_(view), session_(appDir, servers.project) {}

  int Run() {
    switch (session_.Open()) {
      case common::RomateSession::Opened::NotLoadable:
        Fail("TavrinRomate.dll加载失败！", "系统异常 MAIN-010");
        return phase_;
      case common::RomateSession::Opened::NoExport:
        End(contracts::PHASE_WORK_ENDED);
        return phase_;
      case common::RomateSession::Opened::Ok:
        break;
    }
    bool filesRan = false;
    if (ProgramFiles(filesRan) == Step::GoOn) UserRows(filesRan);
    return phase_;
  }

 private:
  Step End(int phase) {
    session_.Close();
    phase_ = phase;
    view_.Finished(phase);
    return Step::Ended;
  }
  Step Fail(const std::string& text, const std::string& title) {
    view_.Warn(text, title);
    return End(contracts::PHASE_WORK_ENDED);
  }

  // The program files whose stamps differ from the server's list, each
  // fetched and then installed; ran tells whether the list was asked for.
  Step ProgramFiles(bool& ran) {
    auto stamp = session_.Send(requests::SelectFileStamp());
    if (!stamp.ok) return Fail("检测升级 - " + stamp.text, "系统异常 MAIN-011");
    if (stamp.text.empty()) return Fail("检测升级 - 信息错误！", "系统异常 MAIN-012");
    if (!common::VersionStampDiffers(appDir_, stamp.text, "File")) return Step::GoOn;
    ran = true;
    view_.ShowProgress();
    std::vector<std::string> rows;
    std::string raw = session_.SendRaw(requests::SelectFileHeads());
    if (!common::ParsePluginResultRows(raw, rows)) return Fail("升级列表 - " + rows[0], "系统异常 MAIN-013");
    if (rows.empty()) return End(contracts::PHASE_WORK_ENDED);
    view_.SetFiles(0, static_cast<int>(rows.size()), 0);
    bool skipped = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (view_.Cancelled()) return End(contracts::PHASE_WORK_ENDED);
      auto head = requests::ParseProgramFileHead(rows[i]);
      if (!head) return Fail("升级列表 - 信息错误！", "系统异常 MAIN-013");
      view_.SetFiles(0, static_cast<int>(rows.size()), static_cast<int>(i) + 1);
      view_.SetPieces(1, std::max(1, head->pieces), 1);
      view_.SetFileName(head->name);
      if (!fs::IsInsideRelative(head->folder, true) || !fs::IsInsideRelative(head->name, false))
        return Fail("更新文件 - 文件路径不在系统目录内：" + head->name, "系统异常 MAIN-014");
      switch (Wanted(*head)) {
        case Want::Current:
          continue;
        case Want::Older:
          skipped = true;
          continue;
        case Want::Fetch:
          break;
      }
      std::string bytes;
      if (Fetch(*head, bytes) == Step::Ended || Install(*head, bytes) == Step::Ended) return Step::Ended;
    }
    if (!skipped) common::WriteVersionStamp(appDir_, stamp.text, "File");
    return Step::GoOn;
  }

  std::string Target(const requests::ProgramFileHead& head) const {
    return head.folder.empty() ? fs::Join(appDir_, head.name) : fs::Join(fs::Join(appDir_, head.folder), head.name);
  }
  static std::string Delivered(const requests::ProgramFileHead& head) {
    return head.folder.empty() ? head.name : head.folder + "/" + head.name;
  }

  enum class Want { Current, Older, Fetch };
  Want Wanted(const requests::ProgramFileHead& head) const {
    // A delivered file that the program already took in under its other
    // name (Tavrin.dll as Tavrin.exe) is current too.
    std::string counterpart = requests::InstalledCounterpart(head.folder, head.name);
    std::string targetStamp = common::GetFileStamp(Target(head));
    std::string installedStamp =
        counterpart.empty() ? targetStamp : common::GetFileStamp(fs::Join(appDir_, counterpart));
    if (targetStamp == head.stamp || installedStamp == head.stamp) return Want::Current;
    // A signed file older than one this program itself put in place (under
    // either name) is an old file sent again: it never rolls that one
    // back. It is skipped, and the File stamp stays unwritten, so the next
    // login looks again. File times are not asked: a file this program
    // never installed takes the server's file whatever its time.
    if (!StampNotOlderThanInstalled(head.stamp, Delivered(head)) ||
        (!counterpart.empty() && !StampNotOlderThanInstalled(head.stamp, counterpart)))
      return Want::Older;
    return Want::Fetch;
  }

  // The file's pieces from the server, decoded and joined.
  Step Fetch(const requests::ProgramFileHead& head, std::string& bytes) {
    for (int piece = 1; piece <= head.pieces; ++piece) {
      if (view_.Cancelled()) return End(contracts::PHASE_WORK_ENDED);
      auto content = session_.Send(requests::SelectFilePiece(head.name, piece));
      if (!content.ok) return Fail("更新文件 - " + content.text, "系统异常 MAIN-014");
      view_.SetPieces(1, head.pieces, piece);
      bytes += common::DecodeTwoLetter(content.text);
    }
    return Step::GoOn;
  }

  // Puts a fetched file in place with its stamps, once its signature holds.
  Step Install(const requests::ProgramFileHead& head, const std::string& bytes) {
    // Only a file signed with the publisher's key is put in place.
    if (servers_.signingKey.empty() ||
        !secret::Verify(servers_.signingKey, requests::SignedFileData(head.folder, head.name, head.stamp, bytes),
                        head.signature))
      return Fail("更新文件 - 文件签名校验失败：" + head.name, "系统异常 MAIN-014");
    const std::string target = Target(head);
    if (!fs::WriteFileAtomic(target, bytes)) return Fail("更新文件 - 文件无法写入：" + head.name, "系统异常 MAIN-014");
    const std::string& name = head.name;
    if (name.size() > 4 && (name.rfind(".exe") == name.size() - 4 || name.rfind(".dll") == name.size() - 4))
      fs::SetExecutable(target);
    // The launcher checks the delivered main program again before it swaps:
    // the signature, then the stamp it covers.
    if (head.folder.empty() && head.name == "Tavrin.dll")
      fs::WriteFileAtomic(target + ".sig", head.signature + "\n" + head.stamp + "\n");
    common::SetFileStamp(target, head.stamp);
    if (!common::RecordInstalledStamp(appDir_, Delivered(head), head.stamp))
      return Fail("更新文件 - 文件无法写入：Vers/Installed-File.txt", "系统异常 MAIN-014");
    return Step::GoOn;
  }

  bool StampNotOlderThanInstalled(const std::string& stamp, const std::string& relative) const {
    std::string installed = common::InstalledStamp(appDir_, relative);
    return requests::StampNotOlder(stamp, installed.empty() ? common::kMissingFileStamp : installed);
  }

  Step UserRows(bool filesRan) {
    auto stamp = session_.Send(requests::SelectUserStamp());
    if (!stamp.ok) return Fail("检测用户 - " + stamp.text, "系统异常 MAIN-015");
    if (stamp.text.empty()) return Fail("检测用户-信息错误！", "系统异常 MAIN-016");
    if (!common::VersionStampDiffers(appDir_, stamp.text, "User")) return End(contracts::PHASE_LOGIN_DONE);
    view_.ShowProgress();
    std::vector<std::string> names, times;
    common::ListUserFiles(appDir_, names, times);
    std::map<std::string, std::string> listed;
    for (size_t i = 0; i < names.size(); ++i) listed[names[i]] = times[i];
    if (!filesRan) view_.SetFiles(0, 50, 49);
    view_.SetFileName("UserList");
    auto count = session_.Send(requests::CountUsers());
    if (!count.ok) return Fail("用户数量 - " + count.text, "系统异常 MAIN-017");
    // A garbled count is no reason to delete every user file.
    std::optional<int> counted = ParseRowCount(count.text);
    if (!counted) return Fail("用户数量 - 信息错误！", "系统异常 MAIN-017");
    const int total = *counted;
    view_.SetPieces(0, total, 0);
    long long received = 0;
    for (int first = 0; first < total; first += 30) {
      if (view_.Cancelled()) return End(contracts::PHASE_WORK_ENDED);
      std::vector<std::string> rows;
      if (!common::ParsePluginResultRows(session_.SendRaw(requests::BrowseUsers(first)), rows))
        return Fail("逐组用户 - " + rows[0], "系统异常 MAIN-018");
      if (rows.empty()) return End(contracts::PHASE_WORK_ENDED);
      // Such a row (written by another tool) must not keep every user out:
      // this round's user rows are passed over, as if nothing were new.
      if (auto account = RowWithControlBytes(rows, std::min(30, total - first))) {
        std::string whose = account->empty() ? std::string() : "帐号“" + *account + "”的";
        view_.Warn("逐组用户 - " + whose + "用户信息含有回车、换行等控制字符，本次未更新用户列表！",
                   "系统异常 MAIN-018");
        return End(contracts::PHASE_LOGIN_DONE);
      }
      received += static_cast<long long>(rows.size());
      for (const auto& row : rows) {
        auto fields = common::SplitPieces(row, common::kColumnSep);
        if (fields.size() < common::kRowFieldCount) return Fail("逐组用户 - 信息错误！", "系统异常 MAIN-018");
        const std::string& vekid = fields[common::kRowVekid];
        if (!fs::IsInsideRelative(vekid, false)) return Fail("逐组用户 - 用户标识错误：" + vekid, "系统异常 MAIN-018");
        std::string time = common::WritetimeToStamp(fields[common::kRowWritetime]);
        std::string name = "User" + vekid + ".txt";
        auto it = listed.find(name);
        bool unchanged = false;
        if (it != listed.end()) {
          unchanged = it->second == time;
          listed.erase(it);
        }
        if (!unchanged && !common::WriteUserFile(appDir_, row))
          return Fail("逐组用户 - 文件无法写入：" + name, "系统异常 MAIN-018");
      }
      view_.SetPieces(0, total, first);
      if (first > total - 30) break;   // the next page would start past the count
    }
    // Rows that never came are not rows that vanished: without every row the
    // unclaimed files stay and the next login asks again.
    if (received != total)
      return Fail("逐组用户 - 收到的用户行数（" + std::to_string(received) + "）与用户数量（" +
                      std::to_string(total) + "）不符！",
                  "系统异常 MAIN-018");
    common::WriteVersionStamp(appDir_, stamp.text, "User");
    for (const auto& [name, time] : listed) fs::RemoveFile(fs::Join(appDir_, "User/" + name));
    return End(contracts::PHASE_LOGIN_DONE);
  }

  const std::string& appDir_;
  const common::ServerConfig& servers_;
  StartupView& view_;
  common::RomateSession session_;
  int phase_ = contracts::PHASE_WORK_ENDED;
};

}  // namespace

int RunStartupUpdate(const std::string& appDir, const common::ServerConfig& servers, StartupView& view) {
  Update update(appDir, servers, view);
  return update.Run();
}

}  // namespace workstation
