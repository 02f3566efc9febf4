/*
 * Derives an AES-128 key from a password held in the keychain and delivers it with its tag. GetKey
 * posts the work to the thread pool, where GetKeyOnWorker reads the password and stretches it; the
 * key or an error then returns to the calling sequence.
 */
#include "components/os_crypt/async/browser/keychain_key_provider.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <string>
#include <utility>

#include "base/check.h"
#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/no_destructor.h"
#include "base/task/thread_pool.h"
#include "components/os_crypt/sync/keychain_password_mac.h"
#include "components/os_crypt/sync/os_crypt_switches.h"
#include "crypto/apple_keychain.h"

namespace os_crypt_async {

BASE_FEATURE(kUseKeychainKeyProvider,
             "UseKeychainKeyProvider",
             base::FEATURE_ENABLED_BY_DEFAULT);

namespace {

constexpr char kSalt[] = "saltysalt";
// Salt, iteration count and key size all shape the derived key; changing one makes values
// encrypted earlier undecryptable.
constexpr int kIterations = 1003;

using KeyResult = base::expected<Encryptor::Key, KeyProvider::KeyError>;

// Both keychains are function statics that are never destroyed, so the reference stays valid on a
// worker thread.
const crypto::AppleKeychain& DefaultKeychain() {
  if (base::CommandLine::ForCurrentProcess()->HasSwitch(
          os_crypt::switches::kUseMockKeychain)) {
    static base::NoDestructor<crypto::MockAppleKeychain> mock;
    return *mock;
  }
  static base::NoDestructor<crypto::AppleKeychain> keychain;
  return *keychain;
}

KeyResult GetKeyOnWorker(const crypto::AppleKeychain* keychain) {
  std::string password =
      KeychainPassword(keychain ? *keychain : DefaultKeychain()).GetPassword();
  // An empty password counts as a failed read, reported as temporary so that values under this tag
  // are kept.
  if (password.empty()) {
    return base::unexpected(KeyProvider::KeyError::kTemporarilyUnavailable);
  }
  uint8_t key[Encryptor::Key::kAES128CBCKeySize];
  // The salt's length leaves out the terminating null: sizeof gives 10, so 9 bytes are used.
  bool ok = PKCS5_PBKDF2_HMAC_SHA1(
                password.data(), static_cast<int>(password.size()),
                reinterpret_cast<const uint8_t*>(kSalt), sizeof(kSalt) - 1,
                kIterations, sizeof(key), key) == 1;
  // Wiped before the result is checked, so the password is cleared on failure too.
  OPENSSL_cleanse(password.data(), password.size());
  if (!ok) {
    return base::unexpected(KeyProvider::KeyError::kTemporarilyUnavailable);
  }
  Encryptor::Key result(key, Algorithm::kAES128CBC);
  OPENSSL_cleanse(key, sizeof(key));
  return result;
}

}  // namespace

KeychainKeyProvider::KeychainKeyProvider(const crypto::AppleKeychain* keychain)
    : keychain_(keychain) {}

KeychainKeyProvider::~KeychainKeyProvider() = default;

void KeychainKeyProvider::GetKey(KeyCallback callback) {
  CHECK(callback);
  // Reading the keychain can block, hence MayBlock. The provider itself is not bound, so the reply
  // does not depend on its lifetime, but a keychain passed in must outlive the task. The tag is
  // bound first, and the worker's result becomes the callback's second argument.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock(), base::TaskPriority::USER_BLOCKING},
      base::BindOnce(&GetKeyOnWorker, keychain_),
      base::BindOnce(std::move(callback), std::string(kKeychainKeyTag)));
}

bool KeychainKeyProvider::UseForEncryption() {
  return true;
}

}  // namespace os_crypt_async
