/*
 * Seals short texts with libsodium's secretbox and makes and checks signatures. Protect and
 * Unprotect share the installation key, which InstallationKey reads from its file or creates under
 * g_keyMutex. The sealed bytes are nonce, then authentication tag and ciphertext, written as hex
 * behind the prefix. Signing does not touch that key: its keys come from the caller as hex.
 */
#include "platform/secret/secret.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"

namespace secret {

namespace {

// Sealed texts: "S1" + hex(nonce + ciphertext). Hex keeps them free of every
// separator the system uses.
constexpr std::string_view kPrefix = "S1";

// The static runs sodium_init once, even with several threads, and keeps the result for the life
// of the process. sodium_init answers 1 when the library was already set up, so only a negative
// value is a failure.
bool Init() {
  static const bool ok = sodium_init() >= 0;
  return ok;
}

std::string ToHex(const unsigned char* data, size_t size) {
  // sodium_bin2hex also writes a closing NUL, hence the extra byte here and the pop_back after it.
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), data, size);
  out.pop_back();
  return out;
}

std::optional<std::vector<unsigned char>> FromHex(std::string_view hex) {
  std::vector<unsigned char> out(hex.size() / 2 + 1);
  size_t len = 0;
  const char* end = nullptr;
  if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &len, &end) != 0)
    return std::nullopt;
  // With no characters to ignore, sodium_hex2bin stops at the first one that is not a hex digit
  // and still succeeds. Without this check "ab-cd" would pass as the single byte ab.
  if (end != hex.data() + hex.size()) return std::nullopt;
  out.resize(len);
  return out;
}

std::mutex g_keyMutex;

// Reads the installation key, making it on first use (owner-only file).
std::optional<std::vector<unsigned char>> InstallationKey(const std::string& appDir) {
  // Held from the read to the write, so of two threads that find no key file one makes it and the
  // other then reads the same key.
  std::lock_guard<std::mutex> lock(g_keyMutex);
  std::string path = KeyFilePath(appDir);
  if (auto bytes = fs::ReadFile(path)) {
    // Only the 64 digits of the 32-byte key are taken, which leaves out the line feed written
    // behind them. A shorter file fails the size check.
    auto key = FromHex(std::string_view(*bytes).substr(0, crypto_secretbox_KEYBYTES * 2));
    if (key && key->size() == crypto_secretbox_KEYBYTES) return key;
    return std::nullopt;   // a damaged key file is never silently replaced
  }
  std::vector<unsigned char> key(crypto_secretbox_KEYBYTES);
  crypto_secretbox_keygen(key.data());
  auto slash = path.find_last_of('/');
  if (slash != std::string::npos) fs::MakeDirectories(path.substr(0, slash));
  // O_EXCL refuses a file that has appeared since the read, for instance from another process, so
  // a key already in use is not overwritten. The caller then gets nullopt.
  int fd = ::open(fs::ToDisk(path).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return std::nullopt;
  std::string hex = ToHex(key.data(), key.size()) + "\n";
  bool ok = ::write(fd, hex.data(), hex.size()) == static_cast<ssize_t>(hex.size());
  // close stands first so that the descriptor is closed after a failed write too.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(fs::ToDisk(path).c_str());
    // The partial file is removed first; left in place, it would be taken for a damaged key by the
    // next call.
    return std::nullopt;
  }
  return key;
}

}  // namespace

std::string KeyFilePath(const std::string& appDir) {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("TAVRIN_KEY_FILE"); env && *env) return fs::FromDiskMarked(env);
  return fs::Join(appDir, "Control/Tavrin.key");
}

std::optional<std::string> Protect(const std::string& appDir, std::string_view plain) {
  if (!Init()) return std::nullopt;
  auto key = InstallationKey(appDir);
  if (!key) return std::nullopt;
  // For a plain text of 5 bytes: 24 nonce + 16 tag + 5 = 45 bytes, so 90 hex digits and 92
  // characters with the prefix.
  std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
  unsigned char* nonce = box.data();
  // A nonce must not repeat under one key. It is no secret and travels in front of the ciphertext,
  // where Unprotect finds it.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                        key->data());
  return std::string(kPrefix) + ToHex(box.data(), box.size());
}

// Tests the form only, without the key. The shortest sealed text, that of an empty plain text, has
// 2 + 80 characters; upper-case digits are refused because ToHex writes lower case.
bool LooksProtected(std::string_view text) {
  if (text.substr(0, kPrefix.size()) != kPrefix) return false;
  std::string_view hex = text.substr(kPrefix.size());
  if (hex.size() % 2 || hex.size() < (crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) * 2)
    return false;
  for (char c : hex)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::optional<std::string> Unprotect(const std::string& appDir, std::string_view sealed) {
  if (!Init() || !LooksProtected(sealed)) return std::nullopt;
  auto box = FromHex(sealed.substr(kPrefix.size()));
  if (!box) return std::nullopt;
  auto key = InstallationKey(appDir);
  if (!key) return std::nullopt;
  // Cannot go below zero: LooksProtected has already required at least the 40 bytes of nonce and
  // tag.
  size_t plainSize = box->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
  std::string plain(plainSize, '\0');
  // The tag is checked as part of opening, so a wrong key or one changed byte gives nullopt, not
  // garbled text.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                 box->data() + crypto_secretbox_NONCEBYTES,
                                 box->size() - crypto_secretbox_NONCEBYTES, box->data(),
                                 key->data()) != 0)
    return std::nullopt;
  return plain;
}

KeyPair NewSigningKeyPair() {
  Init();
  unsigned char pk[crypto_sign_PUBLICKEYBYTES];
  unsigned char sk[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(pk, sk);
  KeyPair pair{ToHex(pk, sizeof pk), ToHex(sk, sizeof sk)};
  // sodium_memzero is used because the compiler may drop a plain memset of an array that is not
  // read again.
  sodium_memzero(sk, sizeof sk);
  return pair;
}

std::optional<std::string> Sign(std::string_view secretKeyHex, std::string_view data) {
  if (!Init()) return std::nullopt;
  auto sk = FromHex(secretKeyHex);
  if (!sk || sk->size() != crypto_sign_SECRETKEYBYTES) return std::nullopt;
  unsigned char sig[crypto_sign_BYTES];
  crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                       sk->data());
  sodium_memzero(sk->data(), sk->size());
  return ToHex(sig, sizeof sig);
}

bool Verify(std::string_view publicKeyHex, std::string_view data, std::string_view signatureHex) {
  if (!Init()) return false;
  auto pk = FromHex(publicKeyHex);
  auto sig = FromHex(signatureHex);
  // libsodium takes the key and the signature as bare pointers of fixed size, so a shorter one
  // would be read past its end. Malformed input gives the same false as a wrong signature.
  if (!pk || pk->size() != crypto_sign_PUBLICKEYBYTES || !sig || sig->size() != crypto_sign_BYTES)
    return false;
  return crypto_sign_verify_detached(sig->data(), reinterpret_cast<const unsigned char*>(data.data()),
                                     data.size(), pk->data()) == 0;
}

std::string RandomToken(size_t length) {
  Init();
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out(length, 'A');
  // sizeof counts the closing NUL, so 1 is taken off to choose among the 62 characters.
  // randombytes_uniform gives each the same chance, which a plain remainder would not.
  for (char& c : out) c = alphabet[randombytes_uniform(sizeof alphabet - 1)];
  return out;
}

}  // namespace secret
