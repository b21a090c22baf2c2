// The statistics dialog: an empty window with only an exit button.
#pragma once

#include "common/frames/plugin_dialog.h"

class CRecordStatisticsDialog : public common::CPluginDialogOf<contracts::FolderCall> {
 public:
  CRecordStatisticsDialog();
};
