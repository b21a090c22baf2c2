/*
 * Checks that a proxy password is stored only in sealed form and opens again with the key of its
 * own installation. ProtectProxyPassword makes the stored text, which travels through
 * SettingsValues into the file and the settings content, and RevealProxyPassword turns it back.
 * Both work on an application folder, so the two calls must name the same one.
 */
#include "common/settings/proxy_password.h"

#include <gtest/gtest.h>

#include "common/settings/settings_keys.h"
#include "common/settings/system_settings.h"
#include "tests/support/temp_app_dir.h"

namespace settings {
namespace {

using testing_support::TempAppDir;

TEST(ProxyPassword, NeverStandsReadableInTheFileOrTheServerCopy) {
  TempAppDir app;
  const std::string clear = "Pr0xy-密码-2024";
  auto stored = ProtectProxyPassword(app.path(), clear);
  ASSERT_TRUE(stored);
  SettingsValues v;
  v.Set(key::ProxyUser, "cataloguer");
  v.Set(key::ProxPassw, *stored);
  ASSERT_TRUE(WriteSystemSettings(app.path(), v));
  std::string file = app.Read("Control/System.txt");
  EXPECT_EQ(std::string::npos, file.find(clear));
  // The ASCII part is searched by itself, so a hit doesn't depend on how the Chinese characters
  // are encoded.
  EXPECT_EQ(std::string::npos, file.find("Pr0xy"));
  EXPECT_EQ(std::string::npos, BuildSettingsContent(v)->find("Pr0xy"));

  auto read = ReadSystemSettings(app.path());
  ASSERT_TRUE(read);
  EXPECT_EQ(clear, RevealProxyPassword(app.path(), read->values.Get(key::ProxPassw)));
}

TEST(ProxyPassword, UnchangedPasswordKeepsItsStoredText) {
  TempAppDir app;
  auto first = ProtectProxyPassword(app.path(), "secret");
  ASSERT_TRUE(first);
  // Given the previous stored text, an unchanged password returns exactly that text; sealing it
  // again would change the settings line on each save.
  EXPECT_EQ(*first, ProtectProxyPassword(app.path(), "secret", *first));
  auto changed = ProtectProxyPassword(app.path(), "other", *first);
  ASSERT_TRUE(changed);
  EXPECT_NE(*first, *changed);
  EXPECT_EQ("other", RevealProxyPassword(app.path(), *changed));
  // Sealing is fresh each time, so without the previous text it differs.
  EXPECT_NE(*first, ProtectProxyPassword(app.path(), "secret"));
}

TEST(ProxyPassword, EmptyStaysEmptyAndForeignOrDamagedValuesDoNotOpen) {
  TempAppDir app;
  EXPECT_EQ("", ProtectProxyPassword(app.path(), ""));
  EXPECT_EQ("", RevealProxyPassword(app.path(), ""));
  auto stored = ProtectProxyPassword(app.path(), "secret");
  ASSERT_TRUE(stored);
  std::string damaged = *stored;
  // The replacement always differs from the character that was there.
  damaged.back() = damaged.back() == '0' ? '1' : '0';
  EXPECT_FALSE(RevealProxyPassword(app.path(), damaged));
  // No value is returned, unlike the empty password above, which opens as an empty string.
  EXPECT_FALSE(RevealProxyPassword(app.path(), "secret"));   // a clear value is not taken
  TempAppDir other;                                          // another installation's key
  EXPECT_FALSE(RevealProxyPassword(other.path(), *stored));
}

}  // namespace
}  // namespace settings
