/*
 * Runs the ts1 key provider against recording, mock and file-backed keychains and checks the key
 * it delivers, the keychain calls it makes, the item it leaves behind and the histogram value it
 * records. The fixture's Fetch() stands for one browser start, so two fetches on the same keychain
 * act as a first and a later run. Keys are compared by what they can decrypt, not by their bytes.
 * A derived fixture places the provider beside the platform's v10 provider in the real service, to
 * show which key encrypts and which values stay readable.
 */
#include "components/tessal_os_crypt/ts1_key_provider_mac.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/base_paths.h"
#include "base/command_line.h"
#include "base/files/file_util.h"
#include "base/run_loop.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "components/os_crypt/async/browser/keychain_key_provider.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/os_crypt/sync/os_crypt_switches.h"
#include "crypto/test/recording_apple_keychain.h"

namespace tessal_os_crypt {
namespace {

using Call = crypto::RecordingAppleKeychain::Call;
using os_crypt_async::Encryptor;
using os_crypt_async::KeyProvider;
using KeyResult = base::expected<Encryptor::Key, KeyProvider::KeyError>;

// The names are spelled out instead of using the header's constants, so changing a constant fails
// the call comparisons. A renamed item would leave the keys of existing users unfound.
const Call kFind = {Call::kFind, "Tessal Safe Storage", "Tessal ts1"};
const Call kAdd = {Call::kAdd, "Tessal Safe Storage", "Tessal ts1"};

std::vector<uint8_t> Bytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// An encryptor holding only `key`, under the ts1 tag.
Encryptor EncryptorWith(const Encryptor::Key& key) {
  Encryptor::KeyRing keys;
  // The ring gets a clone, so the caller's key stays usable for further comparisons.
  keys.emplace(kTs1KeyTag, key.Clone());
  return Encryptor(std::move(keys), kTs1KeyTag, {});
}

// Whether two keys are the same: what one encrypts the other reads.
bool SameKey(const Encryptor::Key& a, const Encryptor::Key& b) {
  std::string value;
  std::string plaintext;
  // AES-GCM authenticates what it decrypts, so a different key makes DecryptString() fail instead
  // of yielding garbage. The order matters: `value` is filled by the first call and read by the
  // second.
  return EncryptorWith(a).EncryptString("probe", &value) &&
         EncryptorWith(b).DecryptString(value, &plaintext) &&
         plaintext == "probe";
}

class Ts1KeyProviderTest : public testing::Test {
 protected:
  // One start of the browser: a new provider asks for its key.
  KeyResult Fetch(const crypto::AppleKeychain& keychain) {
    // The provider and the locals bound into the callback stay alive until the callback has run,
    // because Run() returns only once the callback quits the loop. A reply that came before Run()
    // would make it return at once.
    Ts1KeyProvider provider(&keychain);
    base::RunLoop loop;
    std::string tag;
    std::optional<KeyResult> result;
    provider.GetKey(base::BindOnce(
        [](base::OnceClosure done, std::string* tag_out,
           std::optional<KeyResult>* out, const std::string& tag,
           KeyResult key) {
          *tag_out = tag;
          out->emplace(std::move(key));
          std::move(done).Run();
        },
        loop.QuitClosure(), &tag, &result));
    loop.Run();
    // Checked for failed fetches too: an error must still name the tag it belongs to.
    EXPECT_EQ(tag, "ts1");
    return std::move(*result);
  }

  // Reads the backing store directly, so the lookup does not appear in keychain_.calls(). The item
  // must exist, as the result is dereferenced unchecked.
  std::vector<uint8_t> StoredItem() {
    return *keychain_.backing().FindGenericPassword(kTs1KeychainService,
                                                    kTs1KeychainAccount);
  }

  // Declared first, so it is destroyed after the other members.
  base::test::TaskEnvironment task_environment_;
  // Counts samples from its construction on, so samples of earlier tests in the process do not
  // show.
  base::HistogramTester histograms_;
  crypto::RecordingAppleKeychain keychain_;
};

TEST_F(Ts1KeyProviderTest, CreatesTheItemOnceAndReadsItOnLaterStarts) {
  base::test::ScopedLogCapture log;
  KeyResult first = Fetch(keychain_);
  ASSERT_TRUE(first.has_value());
  std::vector<uint8_t> item = StoredItem();
  // Base64 turns 3 bytes into 4 characters: 32 bytes make ten full groups and one padded group, 11
  // * 4 = 44.
  EXPECT_EQ(item.size(), 44u);
  std::optional<std::vector<uint8_t>> decoded =
      base::Base64Decode(std::string(item.begin(), item.end()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size(), 32u);
  EXPECT_TRUE(SameKey(*first, Encryptor::Key(*decoded,
                                             os_crypt_async::Algorithm::kAES256GCM)));
  EXPECT_EQ(keychain_.calls(), (std::vector<Call>{kFind, kAdd}));
  // Bucket 1 is kCreated. The histogram tests use plain numbers, so renumbering the enum fails
  // them.
  histograms_.ExpectUniqueSample(kTs1KeyResultHistogram, 1, 1);

  KeyResult second = Fetch(keychain_);
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(SameKey(*first, *second));
  EXPECT_EQ(StoredItem(), item);
  EXPECT_EQ(keychain_.calls(), (std::vector<Call>{kFind, kAdd, kFind}));
  // The first start's sample is still counted, so the bucket of kRead (0) is checked alone instead
  // of expecting a unique sample.
  histograms_.ExpectBucketCount(kTs1KeyResultHistogram, 0, 1);
  EXPECT_EQ(log.size(), 0u) << "the key is never logged";
}

TEST_F(Ts1KeyProviderTest, MalformedItemIsAnErrorAndStaysAsItIs) {
  // The 33-byte key also encodes to 44 characters, so the text's length alone cannot tell it from
  // a good one. The fourth item is a good key behind a space, which lenient decoding would accept.
  // The empty item exists, so it must count as malformed and not as missing.
  const std::string kItems[] = {
      base::Base64Encode(std::string(16, 'k')),
      base::Base64Encode(std::string(33, 'k')),
      "this is not Base64 at all, not a single bit",
      " " + base::Base64Encode(std::string(32, 'k')),
      "",
  };
  for (const std::string& text : kItems) {
    crypto::RecordingAppleKeychain keychain;
    ASSERT_EQ(keychain.backing().AddGenericPassword(
                  kTs1KeychainService, kTs1KeychainAccount, Bytes(text)),
              errSecSuccess);
    // A new tester for each item keeps the expected count at 1; the fixture's would add up over
    // the loop.
    base::HistogramTester histograms;
    base::test::ScopedLogCapture log;
    KeyResult result = Fetch(keychain);
    EXPECT_TRUE(log.Contains("ts1: keychain item is not a 256-bit Base64 key"));
    for (const auto& entry : log.entries()) {
      // An empty text is found in any message, so the leak check is skipped for it.
      EXPECT_TRUE(text.empty() || entry.message.find(text) == std::string::npos)
          << entry.message;
    }
    ASSERT_FALSE(result.has_value()) << text;
    EXPECT_EQ(result.error(), KeyProvider::KeyError::kTemporarilyUnavailable);
    histograms.ExpectUniqueSample(kTs1KeyResultHistogram, 4, 1);
    // No add follows the find: overwriting the item would make values encrypted under an earlier
    // key unreadable for good.
    EXPECT_EQ(keychain.calls(), (std::vector<Call>{kFind})) << text;
    EXPECT_EQ(*keychain.backing().FindGenericPassword(kTs1KeychainService,
                                                      kTs1KeychainAccount),
              Bytes(text));
  }
}

TEST_F(Ts1KeyProviderTest, UnreadableKeychainMakesNoKey) {
  // An access failure does not show that the item is missing, so no new key may be made; the calls
  // below end with the find.
  keychain_.set_find_status(errSecAuthFailed);
  KeyResult result = Fetch(keychain_);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), KeyProvider::KeyError::kTemporarilyUnavailable);
  histograms_.ExpectUniqueSample(kTs1KeyResultHistogram, 2, 1);
  EXPECT_EQ(keychain_.calls(), (std::vector<Call>{kFind}));
}

TEST_F(Ts1KeyProviderTest, FailingAddGivesNoKey) {
  // A key that could not be stored must not be delivered: values encrypted under it would be lost
  // at the next start.
  keychain_.set_add_status(errSecIO);
  KeyResult result = Fetch(keychain_);
  ASSERT_FALSE(result.has_value());
  histograms_.ExpectUniqueSample(kTs1KeyResultHistogram, 3, 1);
  EXPECT_EQ(keychain_.calls(), (std::vector<Call>{kFind, kAdd}));
  EXPECT_FALSE(keychain_.backing()
                   .FindGenericPassword(kTs1KeychainService, kTs1KeychainAccount)
                   .has_value());
}

TEST_F(Ts1KeyProviderTest, MockKeychainSwitchLeavesTheKeychainAlone) {
  // The command line is shared by the whole process. It is restored right after the fetch, before
  // an ASSERT can leave the test early and pass the switch on to later tests.
  base::CommandLine saved = *base::CommandLine::ForCurrentProcess();
  base::CommandLine::ForCurrentProcess()->AppendSwitch(
      os_crypt::switches::kUseMockKeychain);
  KeyResult result = Fetch(keychain_);
  *base::CommandLine::ForCurrentProcess() = saved;
  ASSERT_FALSE(result.has_value());
  histograms_.ExpectUniqueSample(kTs1KeyResultHistogram, 5, 1);
  EXPECT_TRUE(keychain_.calls().empty());
}

TEST_F(Ts1KeyProviderTest, DamagedKeychainFileMakesNoKeyAndStaysAsItIs) {
  // Redirects the user library to a temporary directory before the store path is computed, and
  // until the test ends.
  base::ScopedPathOverride library(base::DIR_USER_LIBRARY);
  const base::FilePath store = SecKeychainStorePath();
  ASSERT_TRUE(base::CreateDirectory(store.DirName()));
  ASSERT_TRUE(base::WriteFile(store, "damaged"));
  base::test::ScopedLogCapture log;
  // The temporary keychain lives until the full expression ends, and Fetch() blocks, so it
  // outlives the provider.
  KeyResult result = Fetch(crypto::AppleKeychain());
  ASSERT_FALSE(result.has_value());
  histograms_.ExpectUniqueSample(kTs1KeyResultHistogram, 2, 1);
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_TRUE(log.Contains("ts1: could not read the keychain item"));
  std::string text;
  ASSERT_TRUE(base::ReadFileToString(store, &text));
  EXPECT_EQ(text, "damaged");
}

// The item appears between this run's find and add: another first run won.
class LosingRaceKeychain : public crypto::MockAppleKeychain {
 public:
  base::expected<std::vector<uint8_t>, OSStatus> FindGenericPassword(
      std::string_view service,
      std::string_view account) const override {
    // The first find plants the winner's item and still reports it missing, so the provider goes
    // on to add its own key and meets an existing item. Later finds see the planted one.
    if (!raced_) {
      raced_ = true;
      EXPECT_EQ(MockAppleKeychain::AddGenericPassword(
                    service, account, Bytes(base::Base64Encode(winner_key()))),
                errSecSuccess);
      return base::unexpected(errSecItemNotFound);
    }
    return MockAppleKeychain::FindGenericPassword(service, account);
  }
  static std::string winner_key() { return std::string(32, 'w'); }

 private:
  mutable bool raced_ = false;
};

TEST_F(Ts1KeyProviderTest, LosingAFirstRunRaceUsesTheWinnersKey) {
  LosingRaceKeychain keychain;
  KeyResult result = Fetch(keychain);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(SameKey(*result, Encryptor::Key(Bytes(LosingRaceKeychain::winner_key()),
                                              os_crypt_async::Algorithm::kAES256GCM)));
  // The loser records kRead (0), not kCreated, since the key it delivers is one it read.
  histograms_.ExpectUniqueSample(kTs1KeyResultHistogram, 0, 1);
}

TEST_F(Ts1KeyProviderTest, RacedFirstRunsOnOneStoreEndWithOneKey) {
  base::ScopedPathOverride library(base::DIR_USER_LIBRARY);
  crypto::AppleKeychain store;
  constexpr int kRuns = 6;
  std::vector<std::unique_ptr<Ts1KeyProvider>> providers;
  // Sized up front, so the addresses bound into the callbacks stay valid.
  std::vector<std::optional<KeyResult>> results(kRuns);
  base::RunLoop loop;
  // Holds the full count before the first GetKey(), so an early reply cannot bring it to zero
  // while others are still to be asked.
  int pending = kRuns;
  for (int i = 0; i < kRuns; ++i) {
    providers.push_back(std::make_unique<Ts1KeyProvider>(&store));
    providers.back()->GetKey(base::BindOnce(
        [](std::optional<KeyResult>* out, int* pending, base::RepeatingClosure done,
           const std::string&, KeyResult key) {
          out->emplace(std::move(key));
          if (--*pending == 0) {
            done.Run();
          }
        },
        &results[i], &pending, loop.QuitClosure()));
  }
  loop.Run();
  for (int i = 0; i < kRuns; ++i) {
    // The arrow passes through the optional to the KeyResult, so this asks whether a key arrived,
    // not whether the callback ran.
    ASSERT_TRUE(results[i]->has_value()) << i;
    EXPECT_TRUE(SameKey(**results[0], **results[i])) << i;
  }
  // Six runs give one kCreated and five kRead samples.
  histograms_.ExpectBucketCount(kTs1KeyResultHistogram, 1, 1);
  histograms_.ExpectBucketCount(kTs1KeyResultHistogram, 0, kRuns - 1);
}

// The provider beside the platform's in the service's list.
class Ts1InServiceTest : public Ts1KeyProviderTest {
 protected:
  // Take() waits for the encryptor and moves it out, so it remains usable after the service is
  // gone. The precedence 20 puts ts1 above v10 for encryption.
  Encryptor Start(const crypto::AppleKeychain& v10_keychain,
                  const crypto::AppleKeychain& ts1_keychain) {
    os_crypt_async::OSCryptAsync::ProviderList providers;
    providers.emplace_back(
        10, std::make_unique<os_crypt_async::KeychainKeyProvider>(&v10_keychain));
    providers.emplace_back(20, std::make_unique<Ts1KeyProvider>(&ts1_keychain));
    os_crypt_async::OSCryptAsync service(std::move(providers));
    base::test::TestFuture<Encryptor> future;
    service.GetInstance(future.GetCallback());
    return future.Take();
  }
};

TEST_F(Ts1InServiceTest, NewValuesTakeTs1WhenItsKeyIsThereAndV10Otherwise) {
  crypto::RecordingAppleKeychain v10_keychain;
  crypto::RecordingAppleKeychain locked;
  locked.set_find_status(errSecAuthFailed);

  // All three starts share `v10_keychain`, so they use the same v10 key and the value written here
  // can be read by the next start.
  Encryptor without_ts1 = Start(v10_keychain, locked);
  std::string old_value;
  ASSERT_TRUE(without_ts1.EncryptString("old secret", &old_value));
  EXPECT_TRUE(old_value.starts_with("v10"));

  Encryptor with_ts1 = Start(v10_keychain, keychain_);
  std::string new_value;
  ASSERT_TRUE(with_ts1.EncryptString("new secret", &new_value));
  EXPECT_TRUE(new_value.starts_with("ts1"));
  std::string plaintext;
  ASSERT_TRUE(with_ts1.DecryptString(old_value, &plaintext));
  EXPECT_EQ(plaintext, "old secret");

  // Back to a locked ts1 item: its values are known but unreadable.
  Encryptor::DecryptFlags flags;
  EXPECT_FALSE(Start(v10_keychain, locked)
                   .DecryptString(new_value, &plaintext, &flags));
  // The locked provider reports its tag with kTemporarilyUnavailable, and this flag passes that
  // on, so a caller can keep the value instead of discarding it as corrupt.
  EXPECT_TRUE(flags.temporarily_unavailable);
}

}  // namespace
}  // namespace tessal_os_crypt
