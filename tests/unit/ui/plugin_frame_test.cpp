// The dialog plug-in frame's window: every plug-in dialog carries the
// program's icon, a file the delivered application folder holds.
#include <gtest/gtest.h>

#include "common/frames/plugin_dialog.h"
#include "platform/fs/fs.h"
#include "platform/ui/headless/script.h"
#include "tests/support/temp_app_dir.h"

namespace {

class CSetUpOfItsOwn : public common::CPluginDialogOf<contracts::FolderCall> {
 public:
  CSetUpOfItsOwn() : CPluginDialogOf("CSetUpOfItsOwn", "t", ui::Rect{0, 0, 100, 50}, {}) {}

 protected:
  bool OnInitDialog() override { return true; }   // skips the frame's set-up
};

TEST(PluginFrame, EveryDialogShowsTheProgramsIcon) {
  ui::headless::Start(ui::headless::Script().Expect("CSetUpOfItsOwn").Close());
  CSetUpOfItsOwn dialog;
  dialog.DoModal();
  EXPECT_EQ(common::kPluginIcon, dialog.icon());
  EXPECT_TRUE(fs::Exists(fs::Join(testing_support::BuiltAppDir(), dialog.icon())));
}

}  // namespace
