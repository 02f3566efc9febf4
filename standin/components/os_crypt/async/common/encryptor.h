// Encryption of stored secrets under the keys that the OS-crypt service's
// key providers delivered. A value is the provider's tag ("v10", "ts1")
// followed by the cipher's output; new values take the tag of the provider
// chosen for encryption, and a stored value picks its key by its tag.
//
//   std::string ciphertext;
//   if (encryptor.EncryptString("secret", &ciphertext)) { ... }
//   Encryptor::DecryptFlags flags;
//   if (!encryptor.DecryptString(ciphertext, &plaintext, &flags) &&
//       flags.temporarily_unavailable) { /* keep it; try next run */ }
//
// Ciphers: AES-256-GCM for 32-byte keys (a 12-byte nonce, the ciphertext,
// a 16-byte tag) and AES-128-CBC with PKCS#7 padding and a fixed IV for
// 16-byte keys. Keys are wiped when they go.
// Threading: immutable after construction; any thread. Move-only (Clone()
// copies the keys deliberately).

#ifndef STANDIN_COMPONENTS_OS_CRYPT_ASYNC_COMMON_ENCRYPTOR_H_
#define STANDIN_COMPONENTS_OS_CRYPT_ASYNC_COMMON_ENCRYPTOR_H_

#include <stdint.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/containers/span.h"

namespace os_crypt_async {

enum class Algorithm {
  kAES128CBC,
  kAES256GCM,
};

class Encryptor {
 public:
  class Key {
   public:
    static constexpr size_t kAES256GCMKeySize = 32;
    static constexpr size_t kAES128CBCKeySize = 16;

    // REQUIRES: `key` has the algorithm's size (checked).
    Key(base::span<const uint8_t> key, Algorithm algorithm);
    Key(Key&& other) noexcept;
    Key& operator=(Key&& other) noexcept;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key();

    Key Clone() const;
    Algorithm algorithm() const { return algorithm_; }

   private:
    friend class Encryptor;
    std::vector<uint8_t> key_;
    Algorithm algorithm_;
  };

  using KeyRing = std::map<std::string, Key, std::less<>>;

  struct DecryptFlags {
    // The value carries a known tag whose key this run could not get.
    bool temporarily_unavailable = false;
  };

  // No keys: nothing encrypts or decrypts.
  Encryptor();
  // `provider_for_encryption` names a key of `keys` or is empty;
  // `unavailable_tags` are providers' tags without a key this run.
  Encryptor(KeyRing keys,
            std::string provider_for_encryption,
            std::set<std::string, std::less<>> unavailable_tags);
  Encryptor(Encryptor&&) noexcept;
  Encryptor& operator=(Encryptor&&) noexcept;
  Encryptor(const Encryptor&) = delete;
  Encryptor& operator=(const Encryptor&) = delete;
  ~Encryptor();

  Encryptor Clone() const;

  [[nodiscard]] bool EncryptString(std::string_view plaintext,
                                   std::string* ciphertext) const;
  // On failure `plaintext` is left empty.
  [[nodiscard]] bool DecryptString(std::string_view ciphertext,
                                   std::string* plaintext,
                                   DecryptFlags* flags = nullptr) const;

  bool IsEncryptionAvailable() const;
  // The tag new values start with; empty when none encrypts.
  const std::string& provider_for_encryption() const {
    return provider_for_encryption_;
  }

 private:
  KeyRing keys_;
  std::string provider_for_encryption_;
  std::set<std::string, std::less<>> unavailable_tags_;
};

}  // namespace os_crypt_async

#endif  // STANDIN_COMPONENTS_OS_CRYPT_ASYNC_COMMON_ENCRYPTOR_H_
