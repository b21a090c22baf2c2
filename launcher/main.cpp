// The update launcher's entry: one dialog, run modally.
#include <string>
#include <vector>

#include "launcher_dialog.h"
#include "platform/fs/fs.h"
#include "platform/ui/wx/install.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  ui::wx_backend::InstallChosenBackend(argc, argv, fs::CurrentDirectory());
  {
    // The inner block destroys the dialog before Uninstall runs, so it does not outlive the
    // backend it was made with.
    CLauncherDialog dialog(arguments);
    dialog.DoModal();
  }
  ui::wx_backend::Uninstall();
  return 0;
}
