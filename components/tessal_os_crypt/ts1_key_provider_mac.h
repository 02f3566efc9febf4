// The key of the values tagged "ts1": 32 random bytes kept, Base64-encoded,
// in the keychain item ("Tessal Safe Storage", "Tessal ts1"), made on the
// first run that finds the item missing and never replaced. As a provider of
// the OS-crypt service it ranks above the platform's "v10" provider, so new
// values are encrypted under it whenever it delivers its key.
//
//   providers.emplace_back(20, std::make_unique<Ts1KeyProvider>());
//
// Every failure gives KeyError::kTemporarilyUnavailable: values tagged "ts1"
// are kept but unreadable for this run. Each fetch records one value of
// "Tessal.OSCrypt.Ts1KeyResult". Key material is wiped in every copy.
// Threading: GetKey on the service's sequence; the keychain is read on a
// thread-pool task that may block.

#ifndef COMPONENTS_TESSAL_OS_CRYPT_TS1_KEY_PROVIDER_MAC_H_
#define COMPONENTS_TESSAL_OS_CRYPT_TS1_KEY_PROVIDER_MAC_H_

#include "components/os_crypt/async/browser/key_provider.h"

namespace crypto {
class AppleKeychain;
}

namespace tessal_os_crypt {

inline constexpr char kTs1KeyTag[] = "ts1";
inline constexpr char kTs1KeychainService[] = "Tessal Safe Storage";
inline constexpr char kTs1KeychainAccount[] = "Tessal ts1";
inline constexpr char kTs1KeyResultHistogram[] = "Tessal.OSCrypt.Ts1KeyResult";

// The values of kTs1KeyResultHistogram.
enum class Ts1KeyResult {
  kRead = 0,
  kCreated = 1,
  kReadFailed = 2,
  kStoreFailed = 3,
  kMalformed = 4,
  kMockKeychain = 5,
  kMaxValue = kMockKeychain,
};

class Ts1KeyProvider : public os_crypt_async::KeyProvider {
 public:
  // Reads and writes through `keychain`, which outlives the provider, or,
  // when null, the user's keychain.
  explicit Ts1KeyProvider(const crypto::AppleKeychain* keychain = nullptr);
  ~Ts1KeyProvider() override;

  void GetKey(KeyCallback callback) override;
  bool UseForEncryption() override;

 private:
  const crypto::AppleKeychain* const keychain_;
};

}  // namespace tessal_os_crypt

#endif  // COMPONENTS_TESSAL_OS_CRYPT_TS1_KEY_PROVIDER_MAC_H_
