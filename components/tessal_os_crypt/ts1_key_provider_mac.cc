#include "components/tessal_os_crypt/ts1_key_provider_mac.h"

#include <openssl/crypto.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/check.h"
#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/metrics/histogram_functions.h"
#include "base/no_destructor.h"
#include "base/rand_util.h"
#include "base/task/thread_pool.h"
#include "components/os_crypt/sync/os_crypt_switches.h"
#include "crypto/apple_keychain.h"

namespace tessal_os_crypt {

namespace {

using os_crypt_async::Encryptor;
using KeyError = os_crypt_async::KeyProvider::KeyError;
using KeyResult = base::expected<Encryptor::Key, KeyError>;

constexpr size_t kKeySize = Encryptor::Key::kAES256GCMKeySize;

// Text that holds key material and is wiped when it goes.
class SecretText {
 public:
  SecretText() = default;
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;
  ~SecretText() { OPENSSL_cleanse(text_.data(), text_.size()); }
  std::string& get() { return text_; }

 private:
  std::string text_;
};

void Wipe(std::vector<uint8_t>& bytes) {
  OPENSSL_cleanse(bytes.data(), bytes.size());
}

KeyResult Fail(Ts1KeyResult result) {
  base::UmaHistogramEnumeration(kTs1KeyResultHistogram, result);
  return base::unexpected(KeyError::kTemporarilyUnavailable);
}

const crypto::AppleKeychain& DefaultKeychain() {
  static base::NoDestructor<crypto::AppleKeychain> keychain;
  return *keychain;
}

// Moves the found item's data into `base64`, wiping the keychain's copy.
void CopyItem(base::expected<std::vector<uint8_t>, OSStatus>& found,
              std::string* base64) {
  base64->assign(found->begin(), found->end());
  Wipe(*found);
}

// Makes, stores and returns a new key's Base64 text; on a store that holds
// the item already (another process or thread made it first) returns that
// item's text instead.
Ts1KeyResult CreateItem(const crypto::AppleKeychain& keychain,
                                       std::string* base64) {
  uint8_t random[kKeySize];
  base::RandBytes(random, sizeof(random));
  *base64 = base::Base64Encode(base::span<const uint8_t>(random));
  OPENSSL_cleanse(random, sizeof(random));
  OSStatus status = keychain.AddGenericPassword(
      kTs1KeychainService, kTs1KeychainAccount,
      base::span<const uint8_t>(reinterpret_cast<const uint8_t*>(base64->data()),
                                base64->size()));
  if (status == errSecSuccess) {
    return Ts1KeyResult::kCreated;
  }
  OPENSSL_cleanse(base64->data(), base64->size());
  base64->clear();
  if (status == errSecDuplicateItem) {
    auto found =
        keychain.FindGenericPassword(kTs1KeychainService, kTs1KeychainAccount);
    if (found.has_value()) {
      CopyItem(found, base64);
      return Ts1KeyResult::kRead;
    }
    LOG(WARNING) << "ts1: could not read the keychain item (" << found.error()
                 << ")";
    return Ts1KeyResult::kReadFailed;
  }
  LOG(ERROR) << "ts1: could not add the keychain item (" << status << ")";
  return Ts1KeyResult::kStoreFailed;
}

KeyResult ReadOrCreateTs1Key(const crypto::AppleKeychain& keychain) {
  SecretText base64;
  Ts1KeyResult result = Ts1KeyResult::kRead;
  auto found =
      keychain.FindGenericPassword(kTs1KeychainService, kTs1KeychainAccount);
  if (found.has_value()) {
    CopyItem(found, &base64.get());
  } else if (found.error() != errSecItemNotFound) {
    LOG(WARNING) << "ts1: could not read the keychain item (" << found.error()
                 << ")";
    return Fail(Ts1KeyResult::kReadFailed);
  } else {
    result = CreateItem(keychain, &base64.get());
    if (result != Ts1KeyResult::kCreated && result != Ts1KeyResult::kRead) {
      return Fail(result);
    }
  }
  std::optional<std::vector<uint8_t>> key = base::Base64Decode(base64.get());
  OPENSSL_cleanse(base64.get().data(), base64.get().size());
  if (!key || key->size() != kKeySize) {
    if (key) {
      Wipe(*key);
    }
    LOG(ERROR) << "ts1: keychain item is not a 256-bit Base64 key";
    return Fail(Ts1KeyResult::kMalformed);
  }
  base::UmaHistogramEnumeration(kTs1KeyResultHistogram, result);
  Encryptor::Key encryptor_key(*key, os_crypt_async::Algorithm::kAES256GCM);
  Wipe(*key);
  return encryptor_key;
}

KeyResult GetTs1KeyOnWorker(const crypto::AppleKeychain* keychain) {
  // Unlike the platform's provider, no mock keychain: under the switch this
  // provider has no key and leaves the keychain alone.
  if (base::CommandLine::ForCurrentProcess()->HasSwitch(
          os_crypt::switches::kUseMockKeychain)) {
    return Fail(Ts1KeyResult::kMockKeychain);
  }
  return ReadOrCreateTs1Key(keychain ? *keychain : DefaultKeychain());
}

}  // namespace

Ts1KeyProvider::Ts1KeyProvider(const crypto::AppleKeychain* keychain)
    : keychain_(keychain) {}

Ts1KeyProvider::~Ts1KeyProvider() = default;

void Ts1KeyProvider::GetKey(KeyCallback callback) {
  CHECK(callback);
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock(), base::TaskPriority::USER_BLOCKING},
      base::BindOnce(&GetTs1KeyOnWorker, keychain_),
      base::BindOnce(std::move(callback), std::string(kTs1KeyTag)));
}

bool Ts1KeyProvider::UseForEncryption() {
  return true;
}

}  // namespace tessal_os_crypt
