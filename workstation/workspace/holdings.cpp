/*
 * Takes the class number from the dialog and the location and record ID from the state, turns them
 * into the values of one NII insert, sends it and shows the answer. The free functions do the text
 * conversions and hold no state. OnSubmitHoldings, registered as the command's handler, runs them
 * in order: a refused value or a failed open ends the submission before the panes or hooks are
 * touched. After that, the outcome reaches the workspace through the hooks and the holdingAccepted
 * flag.
 */
#include "workstation/workspace/holdings.h"

#include "catalog/class_number.h"
#include "common/pieces.h"
#include "common/plugin_result.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/plugins/nii_client.h"
#include "workstation/plugins/plugin_call.h"

namespace workstation {

namespace {
constexpr size_t kDroppedBytes = 3;
constexpr size_t kIdStart = 7;
constexpr size_t kIdBytes = 10;

void Notice(ui::Dialog& dialog, const std::string& text) {
  ui::MessageBox(&dialog, text, "操作提示", ui::MB_ICONWARNING);
}
}  // namespace

// Steps by whole characters until at least three bytes are passed. With two single-byte characters
// and then a two-byte one, at goes 1, 2, 4, so four bytes are dropped and no character is split.
std::string HoldingsLocation(const std::string& locaSelec) {
  size_t at = 0;
  while (at < kDroppedBytes && at < locaSelec.size()) at += common::CharLength(locaSelec, at);
  // An empty selection stands for the location "(#)@", which is "@" once
  // its first three characters are dropped; a short one leaves nothing.
  if (locaSelec.empty()) return "@";
  // The size check comes first because substr throws when its start lies past the end.
  return at < locaSelec.size() ? locaSelec.substr(at) : std::string();
}

// Example: "@a007.64@29" becomes "007.64/9". An "@" before any other character, or at the very
// end, is copied as it stands.
std::string NiiClassNumber(const std::string& content686) {
  std::string out;
  // Character by character: a trail byte "@" never starts a mark.
  for (size_t i = 0; i < content686.size();) {
    size_t n = common::CharLength(content686, i);
    if (n == 1 && content686[i] == '@' && i + 1 < content686.size()) {
      if (content686[i + 1] == 'a') {
        i += 2;
        continue;
      }
      if (content686[i + 1] == '2') {
        out += '/';
        i += 2;
        continue;
      }
    }
    out.append(content686, i, n);
    i += n;
  }
  return out;
}

// Cuts by position without checking the prefix: a text of seven bytes or fewer gives an empty ID,
// and one with fewer than ten bytes after the prefix gives what is there.
std::string NiiRecordId(const std::string& union035) {
  return union035.size() > kIdStart ? union035.substr(kIdStart, kIdBytes) : std::string();
}

// The whole text must match. A repeated submission counts as accepted too.
bool HoldingAccepted(const std::string& answer) { return answer == "提交馆藏成功" || answer == "重复提交馆藏"; }

Holdings::Holdings(ui::Dialog& dialog, MainState& state, WorkspaceHooks hooks)
    : dialog_(dialog), state_(state), hooks_(std::move(hooks)) {
  state_.commands.Handle(ID_SUBMIT_HOLDINGS, [this] { OnSubmitHoldings(); });
}

// niiCValid == 1 takes the number from the 686 field and converts it; any other value takes the
// class number control and runs CheckClassNumber on it. classNumber may already be filled when
// this returns false, so use it only after true.
bool Holdings::TakeClassNumber(std::string& classNumber) {
  if (state_.settings.niiCValid == 1) {
    std::string content = dialog_.GetItemText(IDC_TAG686);
    if (content.empty()) {
      Notice(dialog_, "686字段内容为空，不能提交馆藏信息！");
      return false;
    }
    classNumber = NiiClassNumber(content);
  } else {
    classNumber = dialog_.GetItemText(IDC_CLASS_NUMBER);
    std::string message = catalog::CheckClassNumber(classNumber);
    if (!message.empty()) {
      Notice(dialog_, "不能提交馆藏信息！\r\n" + message + "！");
      return false;
    }
  }
  // A piece separator in a value would shift the INSERT's pieces.
  if (HoldsPieceSeparator({classNumber})) {
    Notice(dialog_, "不能提交馆藏信息！\r\n分类号中不能含有字符“◎”！");
    return false;
  }
  return true;
}

void Holdings::OnSubmitHoldings() {
  std::string classNumber;
  if (!TakeClassNumber(classNumber)) return;
  const std::string location = HoldingsLocation(state_.settings.locaSelec);
  const std::string recordId = NiiRecordId(state_.unionFields.f035);
  if (HoldsPieceSeparator({location, recordId})) {
    Notice(dialog_, "不能提交馆藏信息！\r\n馆藏地点中不能含有字符“◎”！");
    return;
  }

  // The client is opened only after all values have passed, and the panes and requestStarted wait
  // until the open has succeeded.
  NiiClient nii(dialog_, state_);
  if (!nii.Open("MAIN-046")) return;
  dialog_.Item(IDC_PANE_STATE).SetText("提交....");
  dialog_.Item(IDC_PANE_PROGRESS).SetText("馆藏");
  hooks_.requestStarted();

  common::PluginResult result = common::ParsePluginResult(nii.Insert(recordId, location, classNumber));
  if (!result.ok) {
    ShowFailure(dialog_, "提交馆藏 - " + result.text, "MAIN-047");
    // The work commands stay off until a new NII session handle is fetched.
    hooks_.requestFailed();
    return;
  }
  // Here the request itself went through; the text still decides whether the holding was taken.
  // Only the mismatch between account and library is named to the user; any other refusal shows as
  // an unknown reason. A refusal leaves holdingAccepted unchanged.
  const bool accepted = HoldingAccepted(result.text);
  std::string outcome = accepted                         ? ", " + result.text
                        : result.text == "认证与馆不符" ? ", 提交失败-认证与馆不符"
                                                         : ", 提交失败-原因不明";
  dialog_.Item(IDC_PANE_STATEMENT).SetText(hooks_.searchStatus() + outcome);
  if (accepted) state_.holdingAccepted = true;   // the record log reads it
  hooks_.holdingsAnswered(accepted);
  dialog_.Item(IDC_PANE_STATE).SetText("就绪");
  dialog_.Item(IDC_PANE_PROGRESS).SetText("");
}

}  // namespace workstation
