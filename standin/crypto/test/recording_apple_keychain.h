// A keychain for tests that records every call and can answer with scripted
// statuses. Unscripted calls go to a backing keychain: its own in-memory one,
// or one the test gives (the file-backed keychain, to see a store reopened).
//
//   crypto::RecordingAppleKeychain keychain;
//   keychain.set_find_status(errSecAuthFailed);
//   ...
//   EXPECT_EQ(keychain.calls().size(), 1u);
//
// Threading: any thread; calls are recorded under a lock.

#ifndef STANDIN_CRYPTO_TEST_RECORDING_APPLE_KEYCHAIN_H_
#define STANDIN_CRYPTO_TEST_RECORDING_APPLE_KEYCHAIN_H_

#include <optional>
#include <string>
#include <vector>

#include "crypto/apple_keychain.h"

namespace crypto {

class RecordingAppleKeychain : public AppleKeychain {
 public:
  struct Call {
    enum Kind { kFind, kAdd };
    Kind kind;
    std::string service;
    std::string account;
    bool operator==(const Call&) const = default;
  };

  // `backing` outlives this object; null uses an in-memory keychain.
  explicit RecordingAppleKeychain(const AppleKeychain* backing = nullptr);
  ~RecordingAppleKeychain() override;

  base::expected<std::vector<uint8_t>, OSStatus> FindGenericPassword(
      std::string_view service_name,
      std::string_view account_name) const override;
  OSStatus AddGenericPassword(std::string_view service_name,
                              std::string_view account_name,
                              base::span<const uint8_t> password) const override;

  // From now on every find (add) answers `status` without reaching the
  // backing keychain.
  void set_find_status(OSStatus status);
  void set_add_status(OSStatus status);

  std::vector<Call> calls() const;
  const AppleKeychain& backing() const { return *backing_; }

 private:
  MockAppleKeychain own_backing_;
  const AppleKeychain* const backing_;
  mutable base::Lock lock_;
  mutable std::vector<Call> calls_ GUARDED_BY(lock_);
  std::optional<OSStatus> find_status_ GUARDED_BY(lock_);
  std::optional<OSStatus> add_status_ GUARDED_BY(lock_);
};

}  // namespace crypto

#endif  // STANDIN_CRYPTO_TEST_RECORDING_APPLE_KEYCHAIN_H_
