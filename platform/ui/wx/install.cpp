#include "platform/ui/wx/install.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <string>

#include "platform/ui/wx/backend.h"

namespace ui::wx_backend {
namespace {

std::unique_ptr<wxb::WxBackend> g_backend;
bool g_startedToolkit = false;

}  // namespace

// Whether the locale the environment names for LC_CTYPE reads UTF-8.
bool EnvironmentCharactersAreUtf8() {
  locale_t env = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (env == static_cast<locale_t>(0)) return false;
  bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, env), "UTF-8") == 0;
  ::freelocale(env);
  return utf8;
}

bool UseProgramLanguage() {
  for (const char* name : {"zh_CN.UTF-8", "zh_CN.utf8"}) {
    locale_t there = ::newlocale(LC_MESSAGES_MASK | LC_TIME_MASK, name, static_cast<locale_t>(0));
    if (there == static_cast<locale_t>(0)) continue;
    ::freelocale(there);
    // The toolkit takes its locale from the environment when it starts:
    // LC_ALL would hide LC_MESSAGES and LC_TIME, so its value moves to LANG,
    // where it still sets the other categories. The time names are the
    // calendars' month and day names; the program's own times are digits.
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
      ::setenv("LANG", all, 1);
      ::unsetenv("LC_ALL");
    }
    ::setenv("LC_MESSAGES", name, 1);
    ::setenv("LC_TIME", name, 1);
    // The toolkit turns the names it gets from the C library into UTF-8 by
    // the character set of LC_CTYPE; the process starts in the ASCII "C"
    // locale, which turns every calendar name into "(null)". The user's own
    // UTF-8 character set is kept where the environment names one.
    if (EnvironmentCharactersAreUtf8()) {
      std::setlocale(LC_CTYPE, "");
    } else {
      ::setenv("LC_CTYPE", name, 1);
      std::setlocale(LC_CTYPE, name);
    }
    ::unsetenv("LANGUAGE");   // a list of languages of its own would come first
    std::setlocale(LC_MESSAGES, name);
    std::setlocale(LC_TIME, name);
    return true;
  }
  return false;
}

bool Install(int& argc, char** argv, const std::string& appDir) {
  if (g_backend) return true;
  if (wxTheApp == nullptr) {
    // A plain application object: the host needs no class of its own, and
    // plug-ins never see one.
    // The toolkit sees the program name only: the host's own arguments are
    // not toolkit options (the toolkit keeps the array, so it must last).
    static char* toolkitArgv[2] = {nullptr, nullptr};
    static int toolkitArgc = 1;
    static std::string programName;
    programName = argc > 0 && argv && argv[0] ? argv[0] : "tavrin";
    toolkitArgv[0] = programName.data();
    toolkitArgc = 1;
    UseProgramLanguage();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(toolkitArgc, toolkitArgv)) return false;
    if (!wxTheApp->CallOnInit()) {
      wxEntryCleanup();
      return false;
    }
    g_startedToolkit = true;
  }
  InstallAssertHandler();
  // Log output goes to stderr, never into a window of its own.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxTheApp->SetExitOnFrameDelete(false);
  wxInitAllImageHandlers();
  g_backend = std::make_unique<wxb::WxBackend>(appDir);
  InstallBackend(g_backend.get());
  return true;
}

void SetApplicationFolder(const std::string& appDir) {
  if (g_backend) g_backend->SetAppDir(appDir);
}

bool InstallChosenBackend(int& argc, char** argv, const std::string& appDir) {
  const char* mode = std::getenv("TAVRIN_UI");
  if (mode && std::strcmp(mode, "headless") == 0) return false;
  return DisplayAvailable() && Install(argc, argv, appDir);
}

void Uninstall() {
  if (!g_backend) return;
  g_backend->Flush();
  InstallBackend(nullptr);
  g_backend.reset();
  if (g_startedToolkit) {
    g_startedToolkit = false;
    wxEntryCleanup();
  }
}

}  // namespace ui::wx_backend
