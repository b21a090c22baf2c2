// The update launcher's entry: one dialog, run modally.
#include <string>
#include <vector>

#include "launcher_dialog.h"
#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"
#include "platform/ui/wx/install.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(fs::FromDiskMarked(argv[i]));
  ui::wx_backend::InstallChosenBackend(argc, argv, fs::CurrentDirectory().value_or(""));
  {
    CLauncherDialog dialog(arguments);
    dialog.DoModal();
  }
  ui::wx_backend::Uninstall();
  return 0;
}
