/*
 * Runs the two save commands: a document is built into an ISO 2709 record, stored in the database
 * or the exchange file by saveToDatabase, and the result is shown in a box. The steps pass an
 * optional along, and an empty one means the user has already been told, so the handlers just
 * return. A bibliographic save also asks about doubtful content beforehand, and logs to the
 * project server between storing and showing the result.
 */
#include "workstation/workspace/saving.h"

#include <cstdio>

#include "catalog/class_number.h"
#include "catalog/exchange_file.h"
#include "catalog/iso2709.h"
#include "catalog/save_path.h"
#include "catalog/temporary_db.h"
#include "common/pieces.h"
#include "common/romate/romate_session.h"
#include "common/user_rows.h"
#include "platform/clock/clock.h"
#include "common/contracts/form_bodies.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/plugins/plugin_call.h"
#include "workstation/workspace/holdings.h"

namespace workstation {

namespace {
const std::string kGoOn = "不再修改, 执行保存!\r\n";

// The format must take exactly one long long, as "%lld" does. snprintf cuts a result longer than
// 127 bytes instead of writing past the buffer.
std::string NumberText(const char* format, long long number) {
  char text[128];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

bool Contains(const std::string& text, const std::string& part) {
  return common::FindAtBoundary(text, part) != std::string::npos;
}
}  // namespace

// Three rows tagged 200, empty and 701, all holding the mark, give the tags "200 701" and firstRow
// 0: the second row still counts as part of 200, which is already listed. Two separate fields with
// the same tag are listed twice, since row numbers are compared and not tags.
QueryMarks FindQueryMarks(const std::vector<catalog::RecordRow>& rows) {
  QueryMarks marks;
  int fieldRow = -1;
  int lastListed = -1;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (!rows[r].tag.empty()) fieldRow = r;
    if (!Contains(rows[r].content, "@?")) continue;
    if (marks.firstRow < 0) marks.firstRow = r;
    // A continuation row names the field it belongs to, once.
    if (fieldRow < 0 || fieldRow == lastListed) continue;
    if (!marks.tags.empty()) marks.tags += ' ';
    marks.tags += rows[fieldRow].tag;
    lastListed = fieldRow;
  }
  return marks;
}

std::string RecordLogContent(const RecordLogItems& items) {
  std::vector<std::string> parts{items.recordId};
  if (items.withHolding) {
    parts.push_back(items.location);
    parts.push_back(items.classNumber);
  }
  parts.push_back(items.toDatabase ? "DBS" : "ISO");
  if (items.training) parts.push_back("T");
  return common::JoinPieces(parts, common::kColumnSep);
}

// The handlers capture this, so the object must stay alive at the same address for as long as the
// commands can run.
Saving::Saving(ui::Dialog& dialog, MainState& state, RecordDocuments& records, WorkspaceHooks hooks)
    : dialog_(dialog), state_(state), records_(records), hooks_(std::move(hooks)) {
  state_.commands.Handle(ID_SAVE_BIB, [this] { OnSaveBibRecord(); });
  state_.commands.Handle(ID_SAVE_AUTH, [this] { OnSaveAuthRecord(); });
}

bool Saving::Confirmed(const std::string& text) {
  return ui::MessageBox(&dialog_, text, "提示信息", ui::MB_YESNO | ui::MB_ICONWARNING) == ui::IDYES;
}

std::optional<std::string> Saving::BuildRecord(const RecordDocument& record) {
  catalog::IsoBuild built = catalog::BuildIsoRecord(record.record());
  if (built.ok()) return built.record;
  ui::MessageBox(&dialog_, "记录不能保存：" + built.Message() + "！", "操作提示", ui::MB_ICONWARNING);
  return std::nullopt;
}

// The authority flag chooses the append function, the exchange file setting, the texts and the
// error codes, while saveToDatabase chooses the target. Both kinds share one database path, taken
// from saveDBSsm. The database branch also puts the new record's number into the result text.
std::optional<std::string> Saving::Store(bool authority, const std::string& record) {
  const WorkspaceSettings& s = state_.settings;
  if (state_.saveToDatabase) {
    const std::string path = catalog::SavePath(state_.folder.path(), s.saveDBSsm);
    const std::string today = wallclock::LocalTime("%Y%m%d");
    catalog::DbSave saved = authority ? catalog::AppendAuthRecordToDb(path, record, today)
                                      : catalog::AppendBibRecordToDb(path, record, today);
    if (!saved.ok) {
      ShowFailure(dialog_, catalog::DbFailureMessage(saved), authority ? "MAIN-087" : "MAIN-086");
      return std::nullopt;
    }
    return NumberText(authority ? "记录已正确保存\r记录号为: %lld\r\n" : "记录已正确保存入临时库\r记录号为: %lld\r\n",
                      saved.number);
  }
  const std::string& setting = authority ? s.saveISOgf : s.saveISOsm;
  catalog::ExchangeAppend appended =
      catalog::AppendToExchangeFile(catalog::SavePath(state_.folder.path(), setting), record);
  if (appended != catalog::ExchangeAppend::Saved) {
    ShowFailure(dialog_, catalog::ExchangeFailureMessage(appended, setting), authority ? "MAIN-052" : "MAIN-048");
    return std::nullopt;
  }
  return std::string(authority ? "记录已正确保存\r\n" : "记录已正确保存入通讯格式文件\r\n");
}

RecordLogItems Saving::LogItems() const {
  const WorkspaceSettings& s = state_.settings;
  RecordLogItems items;
  // The ID comes from the kept union 035 and not from the document, so it does not depend on which
  // form of 035 the record now holds.
  items.recordId = NiiRecordId(state_.unionFields.f035);
  const RecordDocument& bib = records_.bib;
  int f035 = bib.FirstFieldOfTag("035");
  // OriginalModeFields turns the "@a" of 035 into "@z", so an "@a" in the first 035 tells that the
  // record is in its union form. A record without 035 counts as not union, and an accepted holding
  // is then left out of the log.
  bool unionMode = f035 >= 0 && Contains(bib.ContentOf(f035), "@a");
  items.withHolding = unionMode && state_.holdingAccepted;
  if (items.withHolding) {
    items.location = HoldingsLocation(s.locaSelec);
    std::string content686 = dialog_.GetItemText(IDC_TAG686);
    // The 686 text is used when niiCValid is 1 and there is such a text. In the other cases the
    // class number control supplies the value, even if it is empty.
    items.classNumber = s.niiCValid == 1 && !content686.empty() ? NiiClassNumber(content686)
                                                                : dialog_.GetItemText(IDC_CLASS_NUMBER);
  }
  items.toDatabase = state_.saveToDatabase;
  items.training = common::FlagAt(state_.login.userFlags, common::kFlagProduction) == 'N';
  return items;
}

void Saving::LogAndCheckMessages() {
  common::RomateSession session(state_.folder.path(), state_.servers.project);
  switch (session.Open()) {
    case common::RomateSession::Opened::NotLoadable:
      ShowFailure(dialog_, "TavrinRomate.dll加载失败！", "MAIN-049");
      return;
    // This case ends without a box, while CheckNoticesAndMessages reports the same outcome as
    // MAIN-002.
    case common::RomateSession::Opened::NoExport:
      return;
    case common::RomateSession::Opened::Ok:
      break;
  }
  auto logged = session.Send(requests::InsertSavedRecord(state_.login.vekid, RecordLogContent(LogItems())));
  if (!logged.ok) {
    ShowFailure(dialog_, "记载NiiID - " + logged.text, "MAIN-050");
    // A failed log also skips the message check, so one save shows at most one box from this
    // method.
    return;
  }
  auto waiting = session.Send(requests::SelectWaitingMessage(state_.login.vekid));
  if (!waiting.ok) {
    ShowFailure(dialog_, "检测留言 - " + waiting.text, "MAIN-051");
    return;
  }
  if (!waiting.text.empty()) dialog_.Item(IDC_NEW_MESSAGE).Show();
}

void Saving::OnSaveBibRecord() {
  QueryMarks marks = FindQueryMarks(records_.bib.rows());
  if (marks.firstRow >= 0) {
    records_.bib.list().EnsureVisible(marks.firstRow);
    if (!Confirmed(marks.tags + "\r\n\r\n" + "上以字段数据内容中有[@?]符号，请确认是否修改。\r\n\r\n\r\n" + kGoOn))
      return;
  }
  // The class number is read from its control, not from the record. An empty message means there
  // is nothing to ask, otherwise the user may still choose to save.
  std::string message = catalog::CheckClassNumber(dialog_.GetItemText(IDC_CLASS_NUMBER));
  if (!message.empty() && !Confirmed(message + "\r\n\r\n\r\n" + kGoOn)) return;

  auto record = BuildRecord(records_.bib);
  if (!record) return;
  auto result = Store(false, *record);
  if (!result) return;
  // The hook runs once the record is stored and before the log, so a server failure cannot hold it
  // back.
  hooks_.bibliographicSaved();
  // The record is stored: whatever the log does, the result is shown.
  LogAndCheckMessages();
  ui::MessageBox(&dialog_, *result, "操作提示", ui::MB_ICONWARNING);
}

void Saving::OnSaveAuthRecord() {
  auto record = BuildRecord(records_.auth);
  if (!record) return;
  auto result = Store(true, *record);
  if (!result) return;
  ui::MessageBox(&dialog_, *result + "！", "操作提示", ui::MB_ICONWARNING);
}

}  // namespace workstation
