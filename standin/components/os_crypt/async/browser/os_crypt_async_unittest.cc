/*
 * Checks in which order keys are fetched, which of them encrypts and what a failure leaves behind,
 * first with fakes that log their tag when asked, then with the keychain provider over a recording
 * keychain. Add collects fakes in providers_, a test moves that list into a service, and
 * GetEncryptor waits for the answer. Answers come in posted tasks, so they depend on the fixture's
 * task environment.
 */
#include "components/os_crypt/async/browser/os_crypt_async.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "components/os_crypt/async/browser/keychain_key_provider.h"
#include "components/os_crypt/sync/keychain_password_mac.h"
#include "crypto/test/recording_apple_keychain.h"

namespace os_crypt_async {
namespace {

// Answers at once with a key of its own or an error, and notes when it was
// asked.
class FakeKeyProvider : public KeyProvider {
 public:
  FakeKeyProvider(std::string tag,
                  std::optional<KeyError> error,
                  bool use_for_encryption,
                  std::vector<std::string>* asked)
      : tag_(std::move(tag)),
        error_(error),
        use_for_encryption_(use_for_encryption),
        asked_(asked) {}

  // Runs the callback within the call, so the service's walk over several fakes nests inside one
  // task. The key is the tag's first character 32 times, for "ts1" 32 bytes of 't', so tags that
  // begin differently have different keys.
  void GetKey(KeyCallback callback) override {
    asked_->push_back(tag_);
    if (error_) {
      std::move(callback).Run(tag_, base::unexpected(*error_));
      return;
    }
    std::move(callback).Run(
        tag_, Encryptor::Key(std::vector<uint8_t>(32, tag_[0]),
                             Algorithm::kAES256GCM));
  }
  bool UseForEncryption() override { return use_for_encryption_; }

 private:
  const std::string tag_;
  const std::optional<KeyError> error_;
  const bool use_for_encryption_;
  // Not owned: the fixture's log, shared by its fakes and therefore in the order of the calls
  // across them.
  std::vector<std::string>* const asked_;
};

class OSCryptAsyncTest : public testing::Test {
 protected:
  // Take() runs the task loop until the callback has fired, then moves the encryptor out, as it
  // cannot be copied.
  Encryptor GetEncryptor(OSCryptAsync& service) {
    base::test::TestFuture<Encryptor> future;
    service.GetInstance(future.GetCallback());
    return future.Take();
  }

  void Add(int precedence,
           std::string tag,
           std::optional<KeyProvider::KeyError> error = std::nullopt,
           bool use_for_encryption = true) {
    providers_.emplace_back(
        precedence, std::make_unique<FakeKeyProvider>(
                        std::move(tag), error, use_for_encryption, &asked_));
  }

  // Supplies the task runner that GetInstance posts to. Being declared first, it is destroyed
  // after the members below.
  base::test::TaskEnvironment task_environment_;
  OSCryptAsync::ProviderList providers_;
  std::vector<std::string> asked_;
};

TEST_F(OSCryptAsyncTest, AsksInAscendingOrderAndEncryptsWithTheHighest) {
  // Added out of order; sorted they are 5, 10, 20, 30. "zzz" ranks highest but refuses encryption,
  // so the choice goes from "aaa" to "v10" to "ts1" and stays there.
  Add(20, "ts1");
  Add(5, "aaa", std::nullopt, /*use_for_encryption=*/true);
  Add(10, "v10");
  Add(30, "zzz", std::nullopt, /*use_for_encryption=*/false);
  OSCryptAsync service(std::move(providers_));
  EXPECT_TRUE(asked_.empty()) << "no key is fetched before one is wanted";
  Encryptor encryptor = GetEncryptor(service);
  EXPECT_EQ(asked_, (std::vector<std::string>{"aaa", "v10", "ts1", "zzz"}));
  EXPECT_EQ(encryptor.provider_for_encryption(), "ts1");
  // The second asker gets the same keys without asking again.
  std::string value;
  ASSERT_TRUE(encryptor.EncryptString("x", &value));
  std::string plaintext;
  // The value was made by the first encryptor, so it opens only if this one holds the same "ts1"
  // key.
  EXPECT_TRUE(GetEncryptor(service).DecryptString(value, &plaintext));
  EXPECT_EQ(asked_.size(), 4u);
}

TEST_F(OSCryptAsyncTest, FailedProvidersLeaveTheLowerOneToEncrypt) {
  Add(10, "v10");
  Add(20, "ts1", KeyProvider::KeyError::kTemporarilyUnavailable);
  Add(30, "zzz", KeyProvider::KeyError::kPermanentlyUnavailable);
  OSCryptAsync service(std::move(providers_));
  Encryptor encryptor = GetEncryptor(service);
  EXPECT_EQ(encryptor.provider_for_encryption(), "v10");
  std::string plaintext;
  Encryptor::DecryptFlags flags;
  // No key is held for either tag, so both calls fail before a cipher runs. Only the temporary
  // error marked its tag, and the second call must also reset the flag that the first one set.
  EXPECT_FALSE(encryptor.DecryptString("ts1abcdef", &plaintext, &flags));
  EXPECT_TRUE(flags.temporarily_unavailable);
  EXPECT_FALSE(encryptor.DecryptString("zzzabcdef", &plaintext, &flags));
  EXPECT_FALSE(flags.temporarily_unavailable);
}

TEST_F(OSCryptAsyncTest, KeychainProviderDerivesTheSameKeyFromTheStoredPassword) {
  crypto::RecordingAppleKeychain keychain;
  std::string value;
  // Both runs use one keychain but a new service: run 0 finds no item and adds one, run 1 finds it
  // and must derive the same key to open the value from run 0.
  for (int run = 0; run < 2; ++run) {
    OSCryptAsync::ProviderList providers;
    providers.emplace_back(10, std::make_unique<KeychainKeyProvider>(&keychain));
    OSCryptAsync service(std::move(providers));
    Encryptor encryptor = GetEncryptor(service);
    EXPECT_EQ(encryptor.provider_for_encryption(), "v10");
    std::string plaintext;
    if (run == 0) {
      ASSERT_TRUE(encryptor.EncryptString("secret", &value));
      EXPECT_TRUE(value.starts_with("v10"));
    } else {
      ASSERT_TRUE(encryptor.DecryptString(value, &plaintext));
      EXPECT_EQ(plaintext, "secret");
    }
  }
  using Call = crypto::RecordingAppleKeychain::Call;
  const std::string& service = KeychainPassword::GetServiceName();
  const std::string& account = KeychainPassword::GetAccountName();
  EXPECT_EQ(keychain.calls(), (std::vector<Call>{{Call::kFind, service, account},
                                                 {Call::kAdd, service, account},
                                                 {Call::kFind, service, account}}));

  // A lookup error other than a missing item yields no password. It has to surface as a temporary
  // failure, so that a caller keeps the stored value instead of giving it up.
  keychain.set_find_status(errSecAuthFailed);
  OSCryptAsync::ProviderList providers;
  providers.emplace_back(10, std::make_unique<KeychainKeyProvider>(&keychain));
  OSCryptAsync locked(std::move(providers));
  Encryptor encryptor = GetEncryptor(locked);
  EXPECT_FALSE(encryptor.IsEncryptionAvailable());
  std::string plaintext;
  Encryptor::DecryptFlags flags;
  EXPECT_FALSE(encryptor.DecryptString(value, &plaintext, &flags));
  EXPECT_TRUE(flags.temporarily_unavailable);
}

}  // namespace
}  // namespace os_crypt_async
