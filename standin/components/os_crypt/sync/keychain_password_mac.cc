/*
 * Finds the password item in the keychain, or creates it when it is missing. GetPassword takes the
 * item's names from Names, which settles them on first use. Temporary buffers holding secret bytes
 * are wiped here; the returned string is left to the caller.
 */
#include "components/os_crypt/sync/keychain_password_mac.h"

#include <openssl/crypto.h>

#include <atomic>
#include <vector>

#include "base/base64.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/rand_util.h"
#include "crypto/apple_keychain.h"

namespace {

// Read once, when Names first runs; a provider stored after that has no effect.
std::atomic<KeychainPassword::NamesProvider> g_names_provider{nullptr};

const std::pair<std::string, std::string>& Names() {
  static const base::NoDestructor<std::pair<std::string, std::string>> names(
      [] {
        KeychainPassword::NamesProvider provider = g_names_provider.load();
        return provider ? provider()
                        : std::make_pair(std::string("Chromium Safe Storage"),
                                         std::string("Chromium"));
      }());
  return *names;
}

}  // namespace

// static
void KeychainPassword::SetNamesProvider(NamesProvider provider) {
  g_names_provider.store(provider);
}

// static
const std::string& KeychainPassword::GetServiceName() {
  return Names().first;
}

// static
const std::string& KeychainPassword::GetAccountName() {
  return Names().second;
}

KeychainPassword::KeychainPassword(const crypto::AppleKeychain& keychain)
    : keychain_(keychain) {}

KeychainPassword::~KeychainPassword() = default;

std::string KeychainPassword::GetPassword() const {
  auto found =
      keychain_.FindGenericPassword(GetServiceName(), GetAccountName());
  if (found.has_value()) {
    std::string password(found->begin(), found->end());
    OPENSSL_cleanse(found->data(), found->size());
    return password;
  }
  // Only a missing item may lead to a new password. After any other error an item may still exist,
  // and a fresh password would not open the values stored under it.
  if (found.error() != errSecItemNotFound) {
    LOG(ERROR) << "Keychain lookup failed: " << found.error();
    return std::string();
  }
  uint8_t random[16];
  base::RandBytes(random, sizeof(random));
  // The 16 bytes become 24 Base64 characters; that text is the password, both stored and returned.
  std::string password = base::Base64Encode(random);
  OPENSSL_cleanse(random, sizeof(random));
  OSStatus status = keychain_.AddGenericPassword(
      GetServiceName(), GetAccountName(),
      base::span<const uint8_t>(
          reinterpret_cast<const uint8_t*>(password.data()), password.size()));
  // A password that was not stored must not be used, as the next run could not find it again.
  if (status != errSecSuccess) {
    LOG(ERROR) << "Keychain add failed: " << status;
    OPENSSL_cleanse(password.data(), password.size());
    return std::string();
  }
  return password;
}
