// The platform's key provider of the "v10" values: a 16-byte AES-128-CBC key
// derived (PBKDF2-HMAC-SHA1) from the keychain password of KeychainPassword.
// Under "use-mock-keychain" the password comes from an in-memory keychain.
// It is in the OS-crypt service's list while "UseKeychainKeyProvider" is on.
//
//   providers.emplace_back(10, std::make_unique<KeychainKeyProvider>());
//
// Threading: the service's sequence; the keychain is read on the thread pool.

#ifndef STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_KEYCHAIN_KEY_PROVIDER_H_
#define STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_KEYCHAIN_KEY_PROVIDER_H_

#include "base/feature_list.h"
#include "components/os_crypt/async/browser/key_provider.h"

namespace crypto {
class AppleKeychain;
}

namespace os_crypt_async {

BASE_DECLARE_FEATURE(kUseKeychainKeyProvider);

inline constexpr char kKeychainKeyTag[] = "v10";

class KeychainKeyProvider : public KeyProvider {
 public:
  // With `keychain` (which outlives the provider) the password is read
  // there; otherwise from the user's keychain or the mock.
  explicit KeychainKeyProvider(const crypto::AppleKeychain* keychain = nullptr);
  ~KeychainKeyProvider() override;

  void GetKey(KeyCallback callback) override;
  bool UseForEncryption() override;

 private:
  const crypto::AppleKeychain* const keychain_;
};

}  // namespace os_crypt_async

#endif  // STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_KEYCHAIN_KEY_PROVIDER_H_
