/*
 * Seals texts under the key of an application folder, signs byte strings and draws random tokens,
 * checking refusals as closely as successes. The sealing tests share a key only through the folder
 * path they pass, while the signing tests hand their keys over in the arguments.
 */
#include "platform/secret/secret.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::TempAppDir;

TEST(Secret, ProtectRoundTripsUnderTheInstallationKey) {
  TempAppDir app;
  auto sealed = secret::Protect(app.path(), "密码 p@ss〓");
  ASSERT_TRUE(sealed.has_value());
  EXPECT_TRUE(secret::LooksProtected(*sealed));
  EXPECT_EQ(std::string::npos, sealed->find("p@ss"));
  for (char c : *sealed) EXPECT_TRUE(isalnum(static_cast<unsigned char>(c)));
  EXPECT_EQ("密码 p@ss〓", secret::Unprotect(app.path(), *sealed));
  // Fresh nonce each time.
  EXPECT_NE(*sealed, *secret::Protect(app.path(), "密码 p@ss〓"));
  // The mask 0777 keeps only the permission bits, and 0600 lets the owner alone read and write the
  // key.
  struct stat st;
  ASSERT_EQ(0, ::stat(secret::KeyFilePath(app.path()).c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777);
}

TEST(Secret, AnotherInstallationOrAChangedTextCannotOpen) {
  TempAppDir a, b;
  auto sealed = *secret::Protect(a.path(), "secret");
  EXPECT_FALSE(secret::Unprotect(b.path(), sealed).has_value());
  std::string changed = sealed;
  // Swapping between 0 and 1 makes sure that the last character differs while the text stays
  // alphanumeric.
  changed.back() = changed.back() == '0' ? '1' : '0';
  EXPECT_FALSE(secret::Unprotect(a.path(), changed).has_value());
  EXPECT_FALSE(secret::Unprotect(a.path(), "plain").has_value());
  EXPECT_FALSE(secret::LooksProtected("S1zz"));
}

TEST(Secret, SignaturesVerifyOnlyForTheSignedBytes) {
  auto keys = secret::NewSigningKeyPair();
  auto sig = secret::Sign(keys.secretKeyHex, "program bytes");
  ASSERT_TRUE(sig.has_value());
  EXPECT_TRUE(secret::Verify(keys.publicKeyHex, "program bytes", *sig));
  EXPECT_FALSE(secret::Verify(keys.publicKeyHex, "program byteS", *sig));
  EXPECT_FALSE(secret::Verify(secret::NewSigningKeyPair().publicKeyHex, "program bytes", *sig));
  EXPECT_FALSE(secret::Verify("nothex", "program bytes", *sig));
  EXPECT_FALSE(secret::Verify(keys.publicKeyHex, "program bytes", "00"));
}

TEST(Secret, RandomTokens) {
  auto a = secret::RandomToken(), b = secret::RandomToken();
  EXPECT_EQ(32u, a.size());
  EXPECT_NE(a, b);
}

}  // namespace
