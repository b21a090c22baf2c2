// The update launcher in a temporary application folder, headless: what it
// refuses (wrong arguments, a delivered main program that does not verify or
// is older than the one in place) and that it starts the main program again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>  // also brings the clocks; <chrono> itself does not build with a GBK execution charset

#include "common/file_stamps.h"
#include "common/installed_stamps.h"
#include "launcher_dialog.h"
#include "platform/secret/secret.h"
#include "platform/ui/headless/script.h"
#include "common/contracts/program_files.h"
#include "tests/support/temp_app_dir.h"

namespace {

namespace hl = ui::headless;

const char* kOldProgram = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$2/started.txt\"\n";
const char* kNewProgram = "#!/bin/sh\nprintf 'new %s\\n' \"$@\" > \"$2/started.txt\"\n";
// The login fields as the started program's command line holds them: the
// system's text, UTF-8.
const char* kFieldsOnCommandLine = reinterpret_cast<const char*>(u8"0000007〓王小明〓");

class Launcher : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TAVRIN_LAUNCHER_NO_WAIT", "1", 1);
    keys_ = secret::NewSigningKeyPair();
    app_.Write("Tavrin.sys", "Vek_Name\t/q\nVek_Host\t127.0.0.1\nVek_Port\t1\nVek_Sign\t" + keys_.publicKeyHex + "\n");
    app_.Write("Tavrin.exe", kOldProgram);
    ::chmod(app_.File("Tavrin.exe").c_str(), 0755);
    common::SetFileStamp(app_.File("Tavrin.exe"), "20250101000000");
  }
  void TearDown() override { ::unsetenv("TAVRIN_LAUNCHER_NO_WAIT"); }

  // Tavrin.dll as the start-up update leaves it: the bytes and, beside
  // them, the signature and the stamp it covers.
  void Deliver(const std::string& signedStamp, const std::string& writtenStamp,
               const std::string& secretKey = "") {
    app_.Write("Tavrin.dll", kNewProgram);
    auto signature = secret::Sign(secretKey.empty() ? keys_.secretKeyHex : secretKey,
                                  requests::SignedFileData("", "Tavrin.dll", signedStamp, kNewProgram));
    ASSERT_TRUE(signature);
    app_.Write("Tavrin.dll.sig", *signature + "\n" + writtenStamp + "\n");
  }

  // Runs the launcher as the main program starts it; true when it started
  // the main program.
  bool Run(std::vector<std::string> arguments, hl::Script script = hl::Script().Expect("CLauncherDialog")) {
    hl::Start(std::move(script));
    CLauncherDialog dialog(std::move(arguments));
    dialog.DoModal();
    EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
    return dialog.started;
  }
  std::vector<std::string> Arguments() const { return {"TAVRIN", app_.path(), "0000007〓王小明〓"}; }

  // What the started program wrote: its three lines, once it has written
  // them all (the file exists, empty, before its first line is in).
  std::string Started() const {
    std::string text;
    for (int i = 0; i < 500; ++i) {
      text = app_.Exists("started.txt") ? app_.Read("started.txt") : "";
      if (std::count(text.begin(), text.end(), '\n') >= 3) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return text;
  }

  testing_support::TempAppDir app_;
  secret::KeyPair keys_;
};

TEST_F(Launcher, AVerifiedNewerProgramIsPutInPlaceWithItsStampAndStarted) {
  Deliver("20260101000000", "20260101000000");
  ASSERT_TRUE(Run(Arguments()));
  EXPECT_EQ(kNewProgram, app_.Read("Tavrin.exe"));
  EXPECT_EQ("20260101000000", common::GetFileStamp(app_.File("Tavrin.exe")));
  EXPECT_FALSE(app_.Exists("Tavrin.dll"));
  EXPECT_FALSE(app_.Exists("Tavrin.dll.sig"));
  EXPECT_EQ("20260101000000", common::InstalledStamp(app_.path(), "Tavrin.exe"));
  EXPECT_EQ("new TAVRIN\nnew " + app_.path() + "\nnew " + kFieldsOnCommandLine + "\n", Started());
}

struct Refusal {
  const char* name;
  const char* signedStamp;
  const char* writtenStamp;
  bool otherKey;
};

class LauncherRefuses : public Launcher, public testing::WithParamInterface<Refusal> {};

TEST_P(LauncherRefuses, TheDeliveredProgramAndStartsTheOldOne) {
  // The program in place is one this installation put there, stamped so.
  ASSERT_TRUE(common::RecordInstalledStamp(app_.path(), "Tavrin.exe", "20250101000000"));
  auto other = secret::NewSigningKeyPair();
  Deliver(GetParam().signedStamp, GetParam().writtenStamp, GetParam().otherKey ? other.secretKeyHex : "");
  ASSERT_TRUE(Run(Arguments()));
  EXPECT_EQ(kOldProgram, app_.Read("Tavrin.exe"));
  EXPECT_TRUE(app_.Exists("Tavrin.dll"));   // left for the next update to replace
  EXPECT_EQ("TAVRIN\n" + app_.path() + "\n" + kFieldsOnCommandLine + "\n", Started());
}

INSTANTIATE_TEST_SUITE_P(
    Deliveries, LauncherRefuses,
    testing::Values(Refusal{"SignedWithAnotherKey", "20260101000000", "20260101000000", true},
                    Refusal{"StampChangedAfterSigning", "20240101000000", "20260101000000", false},
                    Refusal{"OlderThanTheProgramInPlace", "20240101000000", "20240101000000", false}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// The program's file time (2025) is no version: a program this installation
// never put in place takes the signed one, older or not.
TEST_F(Launcher, AProgramOlderThanTheFileTimeIsPutInPlaceWhenNoneWasInstalledBefore) {
  Deliver("20240101000000", "20240101000000");
  ASSERT_TRUE(Run(Arguments()));
  EXPECT_EQ(kNewProgram, app_.Read("Tavrin.exe"));
  EXPECT_EQ("20240101000000", common::GetFileStamp(app_.File("Tavrin.exe")));
  EXPECT_EQ("20240101000000", common::InstalledStamp(app_.path(), "Tavrin.exe"));
  EXPECT_FALSE(app_.Exists("Tavrin.dll"));
}

TEST_F(Launcher, WithoutADeliveredProgramTheOldOneStillStarts) {
  ASSERT_TRUE(Run(Arguments()));
  EXPECT_EQ(kOldProgram, app_.Read("Tavrin.exe"));
  EXPECT_EQ("TAVRIN\n" + app_.path() + "\n" + kFieldsOnCommandLine + "\n", Started());
}

TEST_F(Launcher, WrongArgumentsEndAtOnceAndStartNothing) {
  Deliver("20260101000000", "20260101000000");
  const std::vector<std::string> wrong[] = {
      {}, {"TAVRIN", app_.path()}, {"OTHER", app_.path(), "x〓"}, {"TAVRIN", app_.path(), "x〓", "more"}};
  for (const auto& arguments : wrong) {
    EXPECT_FALSE(Run(arguments)) << arguments.size();
    EXPECT_EQ(kOldProgram, app_.Read("Tavrin.exe"));
    EXPECT_TRUE(app_.Exists("Tavrin.dll"));
  }
  EXPECT_FALSE(app_.Exists("started.txt"));
}

TEST_F(Launcher, F1OpensTheAboutBoxOfTheSystemMenuItem) {
  Run(Arguments(), hl::Script()
                       .Expect("CLauncherDialog")
                       .Key(CLauncherDialog::kAboutKey)
                       .Expect("CLauncherAboutDialog")
                       .Click(ui::IDOK));
  bool opened = false;
  for (const auto& d : hl::OpenedDialogs()) opened = opened || d.className == "CLauncherAboutDialog";
  EXPECT_TRUE(opened);
}

}  // namespace
