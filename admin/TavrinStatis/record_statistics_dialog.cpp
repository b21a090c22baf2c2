#include "record_statistics_dialog.h"

#include "platform/plugin/export.h"

namespace {
common::FrameSpec StatisSpec() {
  common::FrameSpec spec;
  spec.section = "--TavrinStatis";
  spec.pieceCount = 3;
  spec.sizePiece = 1;
  spec.switchPiece = 2;
  spec.relayWhen = "1";
  spec.cancelAnswer = "$QRN$C=正常退出";
  return spec;
}
}  // namespace

CRecordStatisticsDialog::CRecordStatisticsDialog()
    : CPluginDialog("CRecordStatisticsDialog", "修改基础词条对照表", ui::FromDialogUnits(0, 0, 373, 199),
                    StatisSpec()) {
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(310, 176, 50, 14), "退出");
}

TAVRIN_PLUGIN_EXPORT(TavrinStatis, common::RunPluginDialog<CRecordStatisticsDialog>)
