// The password in the keychain from which the "v10" key is derived: the
// item's names are the embedder's (SetNamesProvider, before first use) or
// the platform's own, computed once per process and then kept. A missing
// item is created with a random password.
//
//   crypto::AppleKeychain keychain;
//   std::string password = KeychainPassword(keychain).GetPassword();
//
// Threading: any thread that may block; the names are fixed on first use.

#ifndef STANDIN_COMPONENTS_OS_CRYPT_SYNC_KEYCHAIN_PASSWORD_MAC_H_
#define STANDIN_COMPONENTS_OS_CRYPT_SYNC_KEYCHAIN_PASSWORD_MAC_H_

#include <string>
#include <utility>

namespace crypto {
class AppleKeychain;
}

class KeychainPassword {
 public:
  // (service, account) of the item.
  using NamesProvider = std::pair<std::string, std::string> (*)();
  static void SetNamesProvider(NamesProvider provider);

  static const std::string& GetServiceName();
  static const std::string& GetAccountName();

  // `keychain` outlives this object.
  explicit KeychainPassword(const crypto::AppleKeychain& keychain);
  KeychainPassword(const KeychainPassword&) = delete;
  KeychainPassword& operator=(const KeychainPassword&) = delete;
  ~KeychainPassword();

  // The password, or empty when the keychain gives none. The caller wipes it.
  std::string GetPassword() const;

 private:
  const crypto::AppleKeychain& keychain_;
};

#endif  // STANDIN_COMPONENTS_OS_CRYPT_SYNC_KEYCHAIN_PASSWORD_MAC_H_
