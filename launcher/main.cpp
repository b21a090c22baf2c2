// The update launcher's entry: one dialog, run modally.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher_dialog.h"
#include "platform/fs/fs.h"
#include "platform/ui/wx/install.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const char* choice = std::getenv("TAVRIN_UI");
  bool headless = choice && std::strcmp(choice, "headless") == 0;
  if (!headless && ui::wx_backend::DisplayAvailable()) ui::wx_backend::Install(argc, argv, fs::CurrentDirectory());
  {
    CLauncherDialog dialog(arguments);
    dialog.DoModal();
  }
  ui::wx_backend::Uninstall();
  return 0;
}
