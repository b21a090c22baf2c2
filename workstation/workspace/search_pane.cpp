/*
 * Takes a search from the typed expression to records on the screen. A search fills the hit list
 * and passes its answer to ShowRecordAndAuthors; a click on a hit fetches that record by its ID
 * and joins the same path, leaving the hit list as it is. Each record text goes through a
 * converter before it is loaded into a document. The converted authority answers are kept, with a
 * row-to-answer table beside them, so that a click on an author name needs neither the server nor
 * a converter.
 */
#include "workstation/workspace/search_pane.h"

#include "catalog/conversion_list.h"
#include "catalog/nii_answer.h"
#include "common/contracts/converter_call.h"
#include "common/contracts/dialog_call.h"
#include "common/pieces.h"
#include "common/plugin_result.h"
#include "common/contracts/search_call.h"
#include "platform/clock/clock.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/plugins/converter_client.h"
#include "workstation/plugins/nii_client.h"
#include "workstation/plugins/plugin_call.h"
#include "workstation/workspace/record_loading.h"
#include "workstation/workspace/record_rows.h"

namespace workstation {

namespace {
constexpr const char* kKeyEditor = "TavrinKeyGBK";
}  // namespace

// A 200 field ending in "@aAlpha@bBeta@f1950-" gives "Alpha Beta 1950-". Whatever stands before
// "@a", such as tag and indicators, is dropped. A 200 or 210 field without "@a" still adds an
// empty name, so the names match those fields one for one.
std::vector<std::string> AuthorListNames(const std::string& record) {
  std::vector<std::string> names;
  for (const std::string& piece : common::SplitPieces(record, std::string_view(&common::kRS, 1))) {
    if (piece.compare(0, 3, "200") != 0 && piece.compare(0, 3, "210") != 0) continue;
    size_t a = common::FindAtBoundary(piece, "@a");
    std::string name = a == std::string::npos ? std::string() : piece.substr(a + 2);
    names.push_back(common::ReplaceAllAtBoundary(common::ReplaceAllAtBoundary(name, "@b", " "), "@f", " "));
  }
  return names;
}

SearchPane::SearchPane(ui::Dialog& dialog, MainState& state, RecordDocuments& records, WorkspaceHooks hooks)
    : dialog_(dialog), state_(state), records_(records), hooks_(std::move(hooks)) {
  hits_.Attach(dialog_, IDC_HITS);
  // The command and click handlers capture this, so the pane must not move or go away while the
  // dialog can still call them.
  state_.commands.Handle(ID_SEARCH_NII, [this] { OnSearchNii(); });
  dialog_.Bind(IDC_HITS, ui::Notify::Clicked, [this](const ui::Event&) { OnHitClick(); });
  dialog_.Bind(IDC_AUTHORS, ui::Notify::Clicked, [this](const ui::Event&) { OnAuthorClick(); });
}

void SearchPane::SetBarEnabled(bool on) {
  for (int id : {IDC_CLASS_NUMBER, IDC_CLASS_EDITION, IDC_TAG686, IDC_LOAN_MODE}) dialog_.Item(id).Enable(on);
}

void SearchPane::OnSearchNii() {
  auto answer = CallPluginAt(dialog_, state_.folder.path(), PluginCallSite{kKeyEditor, "MAIN-040"},
                             keygbk::ToArgument(state_.folder.path(), state_.settings.screenSize));
  if (!answer) return;
  common::PluginResult typed = common::ParsePluginResult(*answer);
  if (!typed.ok) return ShowFailure(dialog_, "输入检索式 - " + typed.text, "MAIN-041");
  if (typed.text == keygbk::kCancelled) return;
  keygbk::SearchRequest request = keygbk::FromAnswerContent(typed.text);
  // A piece separator inside a value would add pieces to the NII call.
  if (HoldsPieceSeparator({request.database, request.kind, request.expression}))
    return ShowFailure(dialog_, "输入检索式 - 检索式中不能含有字符“◎”。", "MAIN-041");
  // Kept for later clicks on hits, as a hit row holds database and ID but not the kind.
  recordKind_ = request.kind;

  NiiClient nii(dialog_, state_);
  if (!nii.Open("MAIN-042")) return;
  dialog_.Item(IDC_PANE_STATE).SetText("检索....");
  dialog_.Item(IDC_PANE_PROGRESS).SetText("书目");
  hooks_.requestStarted();
  // Set once the client is open, and written to the pane again when a hit is fetched, so the
  // statement stays that of the search the hits came from.
  status_ = "[" + request.database + "] " + request.expression;
  dialog_.Item(IDC_PANE_STATEMENT).SetText(status_);

  std::string raw = nii.Search(request.database, request.kind, request.expression);
  common::PluginResult result = common::ParsePluginResult(raw);
  // On failure the method leaves before ShowSearchAnswer, so the earlier hits and records stay on
  // the screen under the failure text.
  if (!result.ok) {
    ShowFailure(dialog_, "检索书目 - " + result.text, "MAIN-043");
    dialog_.Item(IDC_PANE_STATE).SetText("访问失败");
    dialog_.Item(IDC_PANE_PROGRESS).SetText(result.text);
    hooks_.requestFailed();
    return;
  }
  ShowSearchAnswer(result.text);
}

// The answers and the row table are emptied together with the author rows, because the table holds
// indexes into the answers. The hit list is not touched here: a fetched hit replaces the record
// but keeps the hits, and a new search empties the list itself.
void SearchPane::ClearRecords() {
  dialog_.Item(IDC_BIB_WARNINGS).SetText("");
  ClearBibRecord(records_.bib, state_);
  state_.commands.RecordCleared();
  dialog_.Item(IDC_AUTHORS).DeleteAllRows();
  records_.auth.Clear();
  authorityAnswers_.clear();
  authorRowAnswer_.clear();
}

void SearchPane::ShowSearchAnswer(const std::string& niiAnswer) {
  ClearRecords();
  hits_.DeleteAllRows();
  catalog::NiiAnswer answer = catalog::ReadNiiAnswer(niiAnswer);
  // Nothing returned has two meanings. If the hit count is also "0" the search found nothing; with
  // any other count, say "5000", the user is told that there are too many hits and to change the
  // expression.
  if (answer.returned.text == "0") {
    SetBarEnabled(false);
    dialog_.Item(IDC_HIT_COUNT).SetText("检中 [ 0 ] 记录");
    dialog_.Item(IDC_PANE_STATE).SetText("就绪");
    dialog_.Item(IDC_PANE_PROGRESS).SetText("");
    hooks_.searchFoundNothing();
    if (answer.hits.text != "0")
      ui::MessageBox(&dialog_, "检中记录[" + answer.hits.text + "]太多，请更换检索式！", "操作提示",
                     ui::MB_ICONWARNING);
    return;
  }
  SetBarEnabled(true);
  int n = 0;
  // OnHitClick reads database and ID back from columns 0 and 1, so their order here must match it.
  // The count shown afterwards is the number of rows added, not the server's hit figure.
  for (const catalog::BriefRecord& brief : answer.briefs)
    hits_.AddRow({brief.database, brief.id, std::to_string(++n), brief.titleAndResponsibility, brief.publication});
  dialog_.Item(IDC_HIT_COUNT).SetText("检中 [ " + std::to_string(n) + " ] 记录");
  ShowRecordAndAuthors(answer);
}

void SearchPane::ShowRecordAndAuthors(const catalog::NiiAnswer& answer) {
  catalog::ConversionList jobs = catalog::BuildConversionList(answer);
  ConverterKind kind = jobs.bibliographic.converter == catalog::kBookConverter ? ConverterKind::Book
                                                                              : ConverterKind::Serial;
  if (jobs.bibliographic.recordText.empty()) {
    // An answer without a record line has nothing to convert: a record made
    // of nothing would be shown as if NII had sent it.
    hooks_.searchFoundNothing();
  } else if (auto converted = Convert(dialog_, state_.folder.path(), kind, jobs.bibliographic.recordText)) {
    contracts::ConvertedRecord parts = contracts::SplitConverted(*converted);
    // The record goes in before its warnings and the hook, so recordLoaded finds the document, the
    // kept values and the warnings of the same record.
    LoadBibRecord(dialog_, state_, records_.bib, parts.record, wallclock::LocalTime("%Y%m%d"));
    state_.warnings = contracts::WarningLines(parts.warnings);
    dialog_.Item(IDC_BIB_WARNINGS).SetText(state_.warnings);
    hooks_.recordLoaded();
  }

  authorityAnswers_.clear();
  authorRowAnswer_.clear();
  // A job whose conversion fails adds nothing. Indexes into authorityAnswers_ therefore count the
  // converted answers and not the jobs.
  for (const catalog::ConversionJob& job : jobs.authorities)
    if (auto converted = Convert(dialog_, state_.folder.path(), ConverterKind::Author, job.recordText))
      authorityAnswers_.push_back(*converted);
  ui::Control& authors = dialog_.Item(IDC_AUTHORS);
  authors.DeleteAllRows();
  if (!authorityAnswers_.empty()) {
    // The first converted answer is shown at once; the others wait for a click on their names.
    LoadAuthRecord(records_.auth, contracts::SplitConverted(authorityAnswers_[0]).record);
    for (size_t i = 0; i < authorityAnswers_.size(); ++i) {
      for (const std::string& name : AuthorListNames(contracts::SplitConverted(authorityAnswers_[i]).record)) {
        // If answer 0 has two names and answer 1 has one, the rows are numbered 1 to 3 and
        // authorRowAnswer_ becomes 0, 0, 1. One entry must be added for each row, in row order, or
        // a click would show another answer.
        int row = authors.InsertRow(-1, std::to_string(authors.RowCount() + 1));
        authors.SetCellText(row, 1, name);
        // A click on the row shows this answer, whatever the others hold.
        authorRowAnswer_.push_back(static_cast<int>(i));
      }
    }
  } else {
    records_.auth.Clear();
  }
  dialog_.Item(IDC_PANE_STATE).SetText("就绪");
  dialog_.Item(IDC_PANE_PROGRESS).SetText("");
}

void SearchPane::OnHitClick() {
  ui::Control& list = dialog_.Item(IDC_HITS);
  // With a single hit there is no other record to switch to.
  if (list.RowCount() < 2) return;
  // The database and ID cells belong to a list that a fetch does not rebuild, so the loop can go
  // on reading rows after it.
  for (int row = 0; row < list.RowCount(); ++row)
    if (list.RowSelected(row)) FetchHitById(list.CellText(row, 0), list.CellText(row, 1));
}

void SearchPane::FetchHitById(const std::string& database, const std::string& id) {
  // A record ID is letters and digits; nothing else may enter the expression.
  if (id.empty() || !common::AllLettersOrDigits(id) || HoldsPieceSeparator({database, recordKind_}))
    return ShowFailure(dialog_, "提取书目 - 记录ID错误：" + id, "MAIN-045");
  NiiClient nii(dialog_, state_);
  if (!nii.Open("MAIN-044")) return;
  hooks_.requestStarted();
  dialog_.Item(IDC_PANE_STATE).SetText("检索....");
  dialog_.Item(IDC_PANE_PROGRESS).SetText("书目");
  dialog_.Item(IDC_PANE_STATEMENT).SetText(status_);
  std::string raw = nii.SearchId(database, recordKind_, id);
  common::PluginResult result = common::ParsePluginResult(raw);
  if (!result.ok) {
    ShowFailure(dialog_, "提取书目 - " + result.text, "MAIN-045");
    hooks_.requestFailed();
    return;
  }
  // Clearing waits until the answer has proved good, so a failed fetch leaves the present record
  // in place.
  ClearRecords();
  ShowRecordAndAuthors(catalog::ReadNiiAnswer(result.text));
}

void SearchPane::OnAuthorClick() {
  ui::Control& list = dialog_.Item(IDC_AUTHORS);
  if (list.RowCount() < 2) return;
  // The second bound keeps the table lookup below within range if the list has more rows than the
  // table has entries.
  for (int row = 0; row < list.RowCount() && row < static_cast<int>(authorRowAnswer_.size()); ++row) {
    if (!list.RowSelected(row)) continue;
    const std::string& answer = authorityAnswers_[authorRowAnswer_[row]];
    LoadAuthRecord(records_.auth, contracts::SplitConverted(answer).record);
  }
}

}  // namespace workstation
