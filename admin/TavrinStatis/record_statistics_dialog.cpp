/*
 * Shows a window whose single control is the exit button; it adds no handlers or data of its own,
 * so closing is left to the base dialog and the cancel answer set in StatisOptions.
 */
#include "common/plugin_result.h"
#include "record_statistics_dialog.h"

#include "platform/plugin/export.h"

namespace {
common::FrameOptions StatisOptions() {
  common::FrameOptions options;
  options.section = "--TavrinStatis";
  options.relayWhen = "1";
  options.cancelAnswer = common::DoneAnswer("正常退出");
  return options;
}
}  // namespace

CRecordStatisticsDialog::CRecordStatisticsDialog()
    : CPluginDialogOf("CRecordStatisticsDialog", "修改基础词条对照表", ui::FromDialogUnits(0, 0, 373, 199),
                      StatisOptions()) {
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(310, 176, 50, 14), "退出");
}

TAVRIN_PLUGIN_EXPORT(TavrinStatis, common::RunPluginDialog<CRecordStatisticsDialog>)
