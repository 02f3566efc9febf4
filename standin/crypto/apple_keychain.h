// The keychain as the browser reaches it: generic passwords by service and
// account. AppleKeychain is the user's keychain (mac/security/sec_keychain.h);
// MockAppleKeychain keeps its items in memory, for the "use-mock-keychain"
// switch and for tests.
//
//   crypto::AppleKeychain keychain;
//   auto data = keychain.FindGenericPassword(service, account);
//   if (!data.has_value() && data.error() == errSecItemNotFound) { ... }
//
// Returned bytes are secrets: callers wipe them.
// Threading: any thread.

#ifndef STANDIN_CRYPTO_APPLE_KEYCHAIN_H_
#define STANDIN_CRYPTO_APPLE_KEYCHAIN_H_

#include <stdint.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/containers/span.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "base/types/expected.h"
#include "mac/security/sec_keychain.h"

namespace crypto {

class AppleKeychain {
 public:
  AppleKeychain();
  AppleKeychain(const AppleKeychain&) = delete;
  AppleKeychain& operator=(const AppleKeychain&) = delete;
  virtual ~AppleKeychain();

  // The item's data, or an OSStatus (errSecItemNotFound when absent).
  virtual base::expected<std::vector<uint8_t>, OSStatus> FindGenericPassword(
      std::string_view service_name,
      std::string_view account_name) const;

  // Creates the item; errSecDuplicateItem when it exists already.
  virtual OSStatus AddGenericPassword(std::string_view service_name,
                                      std::string_view account_name,
                                      base::span<const uint8_t> password) const;
};

class MockAppleKeychain : public AppleKeychain {
 public:
  MockAppleKeychain();
  ~MockAppleKeychain() override;

  base::expected<std::vector<uint8_t>, OSStatus> FindGenericPassword(
      std::string_view service_name,
      std::string_view account_name) const override;
  OSStatus AddGenericPassword(std::string_view service_name,
                              std::string_view account_name,
                              base::span<const uint8_t> password) const override;

 private:
  mutable base::Lock lock_;
  mutable std::map<std::pair<std::string, std::string>, std::vector<uint8_t>>
      items_ GUARDED_BY(lock_);
};

}  // namespace crypto

#endif  // STANDIN_CRYPTO_APPLE_KEYCHAIN_H_
