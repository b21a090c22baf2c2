// The main() of every GUI test: it owns the toolkit's application object,
// makes toolkit assertions fail the running test instead of opening a
// dialog, and installs the wx backend over the built application folder.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

#include "platform/ui/wx/install.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"

namespace gui_test {
namespace {
bool g_available = false;
}
bool Available() { return g_available; }

void EndToolkit() {
  if (!g_available) return;
  g_available = false;
  ui::wx_backend::Uninstall();
  wxEntryCleanup();
}
}  // namespace gui_test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (gui_test::WaitForDisplay()) {
    ui::wx_backend::UseProgramLanguage();
    wxApp::SetInstance(new wxApp);
    if (wxEntryStart(argc, argv) && wxTheApp->CallOnInit()) {
      ui::wx_backend::InstallAssertHandler([](const std::string& what) { ADD_FAILURE() << what; });
      gui_test::g_available = ui::wx_backend::Install(argc, argv, testing_support::BuiltAppDir());
    }
    if (!gui_test::g_available) std::fprintf(stderr, "the toolkit did not start on the display that accepted\n");
  } else if (const char* display = std::getenv("DISPLAY"); display && *display) {
    std::fprintf(stderr, "the X server of DISPLAY=%s accepted no connection in %d s\n", display,
                 gui_test::kDisplayWaitSeconds);
  }
  gui_test::CloseWaitedConnection();
  int rc = RUN_ALL_TESTS();
  gui_test::EndToolkit();
  return rc;
}
