/*
 * Looks up and adds generic passwords, by forwarding to the SecKeychain functions or, in the mock,
 * through a map under a lock. Both classes answer with OSStatus values, so callers can use either
 * through the base class.
 */
#include "crypto/apple_keychain.h"

#include <openssl/crypto.h>

namespace crypto {

AppleKeychain::AppleKeychain() = default;

AppleKeychain::~AppleKeychain() = default;

base::expected<std::vector<uint8_t>, OSStatus>
AppleKeychain::FindGenericPassword(std::string_view service_name,
                                   std::string_view account_name) const {
  std::vector<uint8_t> data;
  OSStatus status =
      SecKeychainFindGenericPassword(service_name, account_name, &data);
  if (status != errSecSuccess) {
    return base::unexpected(status);
  }
  return data;
}

OSStatus AppleKeychain::AddGenericPassword(
    std::string_view service_name,
    std::string_view account_name,
    base::span<const uint8_t> password) const {
  return SecKeychainAddGenericPassword(service_name, account_name, password);
}

MockAppleKeychain::MockAppleKeychain() = default;

MockAppleKeychain::~MockAppleKeychain() {
  // Wipes the stored passwords before the map frees their memory; copies already returned by a
  // find are not reached.
  for (auto& [names, data] : items_) {
    OPENSSL_cleanse(data.data(), data.size());
  }
}

base::expected<std::vector<uint8_t>, OSStatus>
MockAppleKeychain::FindGenericPassword(std::string_view service_name,
                                       std::string_view account_name) const {
  base::AutoLock hold(lock_);
  // The key is a pair, not a joined string, so ("ab", "c") and ("a", "bc") are different items.
  auto it = items_.find({std::string(service_name), std::string(account_name)});
  if (it == items_.end()) {
    return base::unexpected(errSecItemNotFound);
  }
  return it->second;
}

OSStatus MockAppleKeychain::AddGenericPassword(
    std::string_view service_name,
    std::string_view account_name,
    base::span<const uint8_t> password) const {
  base::AutoLock hold(lock_);
  // try_emplace leaves an existing entry alone: adding "one" and then "three" under the same names
  // keeps "one".
  auto [it, inserted] = items_.try_emplace(
      {std::string(service_name), std::string(account_name)}, password.begin(),
      password.end());
  return inserted ? errSecSuccess : errSecDuplicateItem;
}

}  // namespace crypto
