// A source of one encryption key for the OS-crypt service. The service asks
// each provider once, at start, for its tag and key.
//
//   void GetKey(KeyCallback callback) override {
//     std::move(callback).Run("v10", Encryptor::Key(bytes, Algorithm::kAES128CBC));
//   }
//
// Threading: the service's sequence; the callback may run later on it.

#ifndef STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_KEY_PROVIDER_H_
#define STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_KEY_PROVIDER_H_

#include <string>

#include "base/functional/callback.h"
#include "base/types/expected.h"
#include "components/os_crypt/async/common/encryptor.h"

namespace os_crypt_async {

class KeyProvider {
 public:
  enum class KeyError {
    // The provider will never have a key here; its tag is forgotten.
    kPermanentlyUnavailable = 0,
    // No key this run: values with its tag are kept but not decrypted.
    kTemporarilyUnavailable = 1,
  };

  using KeyCallback = base::OnceCallback<void(
      const std::string& tag,
      base::expected<Encryptor::Key, KeyError> key)>;

  KeyProvider() = default;
  KeyProvider(const KeyProvider&) = delete;
  KeyProvider& operator=(const KeyProvider&) = delete;
  virtual ~KeyProvider() = default;

  // REQUIRES: `callback` is set.
  virtual void GetKey(KeyCallback callback) = 0;
  // Whether new values may be encrypted with this provider's key.
  virtual bool UseForEncryption() = 0;
};

}  // namespace os_crypt_async

#endif  // STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_KEY_PROVIDER_H_
