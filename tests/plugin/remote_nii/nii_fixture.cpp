#include "tests/plugin/remote_nii/nii_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/pieces.h"
#include "common/settings/settings_keys.h"
#include "common/settings/system_settings.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "remote/nii/nii_files.h"

namespace niitest {

namespace stdfs = std::filesystem;

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The main window stand-in: calls the plug-in once its loop runs and keeps
// every progress text it is sent.
class OwnerDialog : public ui::Dialog {
 public:
  OwnerDialog(std::string appDir, std::string argument)
      : ui::Dialog("CMainDialog", "", ui::Rect{0, 0, 200, 100}),
        appDir_(std::move(appDir)), argument_(std::move(argument)) {
    SetNeverShown(true);
    BindMessage(ui::WM_HOST_NOTIFY, [this](uintptr_t w, intptr_t l) -> intptr_t {
      if (w == 9999 && l != 0) progress.emplace_back(reinterpret_cast<const char*>(l));
      return 0;
    });
  }
  bool OnInitDialog() override {
    SetTimer(1, 1);
    return true;
  }
  void OnTimer(int id) override {
    KillTimer(1);
    plugin::CallResult r = plugin::CallPlugin(appDir_, "TavrinRomateNII", argument_);
    answer = r.status == plugin::Status::Ok ? r.answer : "load failed: " + r.detail;
    EndDialog(ui::IDOK);
  }
  std::string answer;
  std::vector<std::string> progress;

 private:
  std::string appDir_, argument_;
};

}  // namespace

void NiiPluginTest::SetUp() {
  work_ = app_.File("test-work");
  stdfs::create_directories(work_ + "/dump");
}

void NiiPluginTest::TearDown() { StopServer(); }

void NiiPluginTest::StartServer(const std::vector<std::string>& extra, const std::string& catalogue) {
  std::vector<std::string> args = {"--catalogue", catalogue.empty() ? niistandin::FixtureCatalogue() : catalogue,
                                   "--port", "0", "--handle", kHandle, "--library", kLibrary,
                                   "--user", std::string(kUser) + ":" + kPassword,
                                   "--log", work_ + "/exchanges.log", "--dump", work_ + "/dump"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::string error;
  server_ = niistandin::StartNiiServer(args, &error);
  ASSERT_TRUE(server_) << error;
}

void NiiPluginTest::StopServer() {
  if (server_) {
    EXPECT_EQ(0, server_->Stop());
  }
  server_.reset();
}

void NiiPluginTest::WriteDefaultSettings() {
  settings::SettingsValues v;
  v.Set(settings::key::LimiGetNo, "200");
  v.SetSwitch(settings::key::ProxUseIS, false);
  ASSERT_TRUE(settings::WriteSystemSettings(app_.path(), v));
}

void NiiPluginTest::WriteHandle(const std::string& date, const std::string& handle) {
  app_.Write("Storage/Nii-Login.txt", date + handle + "\n");
}

std::string NiiPluginTest::Argument(const std::string& command, const std::string& p5, const std::string& p6,
                                    const std::string& p7, const std::string& p8, uint16_t toPort) const {
  return common::JoinPieces({app_.path(), "/catp", "127.0.0.1", std::to_string(toPort ? toPort : port()), command,
                             p5, p6, p7, p8});
}

CallOutcome NiiPluginTest::Call(const std::string& argument) {
  OwnerDialog owner(app_.path(), argument);
  int code = owner.DoModal();
  EXPECT_EQ(ui::IDOK, code);
  return {owner.answer, owner.progress};
}

std::string NiiPluginTest::CallBare(const std::string& argument) {
  plugin::CallResult r = plugin::CallPlugin(app_.path(), "TavrinRomateNII", argument);
  return r.status == plugin::Status::Ok ? r.answer : "load failed: " + r.detail;
}

std::vector<std::string> NiiPluginTest::Exchanges() const {
  return common::SplitPieces(ReadWhole(work_ + "/exchanges.log"), "\n");
}

std::vector<std::string> NiiPluginTest::Requests() const {
  std::vector<std::string> names;
  for (const auto& e : stdfs::directory_iterator(work_ + "/dump")) names.push_back(e.path().string());
  std::sort(names.begin(), names.end());
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(ReadWhole(n));
  return out;
}

void WriteGeneratedCatalogue(const std::string& folder, int n) {
  // Catalogue files are UTF-8, and this file's plain literals are GBK.
  auto u8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
  stdfs::create_directories(folder + "/BOOK");
  stdfs::create_directories(folder + "/NAME");
  for (int i = 1; i <= n; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "BZ%08d", i);
    std::ofstream out(folder + "/BOOK/" + id + ".txt", std::ios::binary);
    out << "_DBNAME_=BOOK\nID=" << id << "\n<TR>\nTRD=" << u8(u8"共通書名 第") << i << u8(u8"巻 / 試験著者著")
        << "\n</TR>\n<PUB>\nPUBP=" << u8(u8"東京") << "\nPUBL=" << u8(u8"試験出版") << "\nPUBDT=2020."
        << (i % 12 + 1) << "\n</PUB>\n";
    if (i == 1)
      out << "<AL>\nAID=DZ00000001\nAHDNG=" << u8(u8"試験, 一郎") << "\n</AL>\n<AL>\nAID=DZ00000002\nAHDNG="
          << u8(u8"試験, 二郎") << "\n</AL>\n";
  }
  for (int a = 1; a <= 2; ++a) {
    std::ofstream out(folder + "/NAME/DZ0000000" + std::to_string(a) + ".txt", std::ios::binary);
    out << "_DBNAME_=NAME\nID=DZ0000000" << a << "\nTYPE=p\n<HDNG>\nHDNG="
        << u8(a == 1 ? u8"試験, 一郎" : u8"試験, 二郎") << "\n</HDNG>\n";
  }
}

}  // namespace niitest
