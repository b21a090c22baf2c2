// Secrets at rest and signatures of downloaded program files (libsodium).
// Stored secrets are sealed under a random per-installation key kept in a
// file readable only by its owner; no key is built into the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace secret {

// The key file of an installation: "<appDir>/Control/Tavrin.key" unless the
// environment names another with TAVRIN_KEY_FILE. Created (mode 0600) on
// first use.
std::string KeyFilePath(const std::string& appDir);

// Seals plain text into a text of letters and digits only (safe inside any of
// the system's separated texts); a fresh nonce every time.
std::optional<std::string> Protect(const std::string& appDir, std::string_view plain);
// Opens what Protect made; nullopt when it was not made under this key or was
// changed.
std::optional<std::string> Unprotect(const std::string& appDir, std::string_view sealed);
// True when the text has the form Protect gives (so readers can tell an old
// plain value from a sealed one).
bool LooksProtected(std::string_view text);

// Ed25519 detached signatures; keys and signatures as lower-case hex.
struct KeyPair {
  std::string publicKeyHex;
  std::string secretKeyHex;
};
KeyPair NewSigningKeyPair();
std::optional<std::string> Sign(std::string_view secretKeyHex, std::string_view data);
bool Verify(std::string_view publicKeyHex, std::string_view data, std::string_view signatureHex);

// Random token of letters and digits (one-time hand-over tokens).
std::string RandomToken(size_t length = 32);

}  // namespace secret
