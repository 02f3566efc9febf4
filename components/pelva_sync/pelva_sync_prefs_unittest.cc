/*
 * Tests the seed's round trip, its errors, what clearing keeps, and the leave-chain log, mostly
 * against an in-memory preference service with a fixed key. The last test uses a real preference
 * file and a key provider instead, to show that a seed written in one session can be read in the
 * next.
 */
#include "components/pelva_sync/pelva_sync_prefs.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/base_paths.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "base/time/time_override.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/os_crypt/async/common/encryptor.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/testing_pref_service.h"
#include "components/tessal_os_crypt/ts1_key_provider_mac.h"
#include "crypto/apple_keychain.h"

namespace pelva_sync {
namespace {

using os_crypt_async::Encryptor;
using SeedError = PelvaSyncPrefs::SeedError;

// PelvaSyncPrefs does not check the words, so any text would do for the round trip. SeedErrors
// looks for the first word, "legal", in the log to show that a failure does not leak them.
constexpr char kWords[] =
    "legal winner thank year wave sausage worth useful legal winner thank "
    "year wave sausage worth useful legal winner thank year wave sausage "
    "worth title";

// The key is 32 bytes of `fill`. Two encryptors with the same fill read each other's output; with
// different fills they share the "ts1" tag but not the key.
Encryptor Ts1Encryptor(uint8_t fill) {
  Encryptor::KeyRing keys;
  keys.emplace("ts1", Encryptor::Key(std::vector<uint8_t>(32, fill),
                                     os_crypt_async::Algorithm::kAES256GCM));
  return Encryptor(std::move(keys), "ts1", {});
}

class PelvaSyncPrefsTest : public testing::Test {
 protected:
  PelvaSyncPrefsTest() {
    // Registration has to come before a test body reads or writes any of these keys.
    RegisterPelvaSyncProfilePrefs(prefs_.registry());
  }

  TestingPrefServiceSimple prefs_;
  const Encryptor encryptor_ = Ts1Encryptor(1);
};

TEST_F(PelvaSyncPrefsTest, SeedWritesAndReadsBack) {
  PelvaSyncPrefs sync_prefs(&prefs_, PelvaSyncPrefs::kLeaveChainLogOff);
  base::test::ScopedLogCapture log;
  ASSERT_TRUE(sync_prefs.SetSeed(kWords, encryptor_));
  std::string ciphertext;
  ASSERT_TRUE(
      base::Base64Decode(prefs_.GetString(prefs::kSyncV2Seed), &ciphertext));
  // The tag at the front of the ciphertext names the key that made it.
  EXPECT_TRUE(ciphertext.starts_with("ts1"));
  EXPECT_EQ(sync_prefs.GetSeed(&encryptor_), kWords);
  EXPECT_EQ(log.size(), 0u);
}

TEST_F(PelvaSyncPrefsTest, SeedErrors) {
  PelvaSyncPrefs sync_prefs(&prefs_, PelvaSyncPrefs::kLeaveChainLogOff);
  EXPECT_EQ(sync_prefs.GetSeed(&encryptor_), "") << "no chain is no error";
  // No seed is stored here either, which shows that the encryptor is tested first.
  EXPECT_EQ(sync_prefs.GetSeed(nullptr).error(), SeedError::kEncryptorNotReady);

  std::string other_key_value;
  // Carries the right tag but was made with another key, so only decryption itself can reject it.
  ASSERT_TRUE(Ts1Encryptor(2).EncryptString(kWords, &other_key_value));
  struct Case {
    std::string stored;
    const char* log_line;
  };
  // The first value stops at the Base64 step. The other two decode, then fail to decrypt: one has
  // garbage after the tag, one the wrong key.
  const Case kCases[] = {
      {"not Base64!", "base64 decode sync seed failure"},
      {base::Base64Encode("ts1garbage"), "Decrypt sync seed failure"},
      {base::Base64Encode(other_key_value), "Decrypt sync seed failure"},
  };
  for (const Case& c : kCases) {
    prefs_.SetString(prefs::kSyncV2Seed, c.stored);
    base::test::ScopedLogCapture log;
    EXPECT_EQ(sync_prefs.GetSeed(&encryptor_).error(),
              SeedError::kSeedUnreadable)
        << c.stored;
    EXPECT_TRUE(log.Contains(c.log_line)) << c.stored;
    EXPECT_EQ(prefs_.GetString(prefs::kSyncV2Seed), c.stored)
        << "reading never clears";
  }

  prefs_.ClearPref(prefs::kSyncV2Seed);
  base::test::ScopedLogCapture log;
  // A default Encryptor has no key to encrypt with, so SetSeed must fail and leave the preference
  // just cleared at its default.
  EXPECT_FALSE(sync_prefs.SetSeed(kWords, Encryptor()));
  EXPECT_TRUE(log.Contains("Encrypt sync seed failure"));
  EXPECT_FALSE(log.Contains("legal"));
  EXPECT_EQ(prefs_.GetString(prefs::kSyncV2Seed), "");
}

TEST_F(PelvaSyncPrefsTest, ClearKeepsTheAccountDeletedFlagAndTheLog) {
  // The switch is 0 here, not kLeaveChainLogOff, so that AddLeaveChainDetail really writes an
  // entry.
  PelvaSyncPrefs sync_prefs(&prefs_, 0);
  ASSERT_TRUE(sync_prefs.SetSeed(kWords, encryptor_));
  prefs_.SetBoolean(prefs::kSyncFailedDecryptSeedNoticeDismissed, true);
  prefs_.SetBoolean(prefs::kSyncAccountDeletedNoticePending, true);
  sync_prefs.AddLeaveChainDetail("a.cc", 1, "ResetSync");
  sync_prefs.ClearPelvaSyncPrefs();
  EXPECT_EQ(prefs_.GetString(prefs::kSyncV2Seed), "");
  EXPECT_FALSE(prefs_.GetBoolean(prefs::kSyncFailedDecryptSeedNoticeDismissed));
  EXPECT_TRUE(prefs_.GetBoolean(prefs::kSyncAccountDeletedNoticePending));
  EXPECT_NE(sync_prefs.GetLeaveChainDetails(), "");
}

// A global, because the clock override takes a plain function pointer, which cannot carry state of
// its own.
base::Time g_now;
base::Time FakeNow() {
  return g_now;
}

TEST_F(PelvaSyncPrefsTest, LeaveChainLogLinesAndTheirLimit) {
  base::subtle::ScopedTimeClockOverrides clock(&FakeNow, nullptr);
  // The milliseconds give midnight UTC on 10 May 2022; the added microseconds appear as ".123456"
  // in the expected line.
  g_now = base::Time::UnixEpoch() + base::Milliseconds(1652140800000) +
          base::Microseconds(123456);

  PelvaSyncPrefs off(&prefs_, PelvaSyncPrefs::kLeaveChainLogOff);
  off.AddLeaveChainDetail("/src/sync_service_impl.cc", 42, "StopAndClear");
  // Asks whether a value was stored at all, which comparing the text with the empty default could
  // not tell.
  EXPECT_FALSE(prefs_.HasPrefPath(prefs::kSyncLeaveChainDetails));

  PelvaSyncPrefs on(&prefs_, 0);
  const std::string kLine =
      "2022-05-10 00:00:00.123456 UTC sync_service_impl.cc(42) StopAndClear\n";
  on.AddLeaveChainDetail("/src/components/sync/sync_service_impl.cc", 42,
                         "StopAndClear");
  EXPECT_EQ(on.GetLeaveChainDetails(), kLine);

  std::string all = kLine;
  // A line has 69 characters, so the loop stops at nine lines, 621 characters. The log keeps the
  // last 500: seven whole lines (483) and the final 17 characters of the line before them, "42)
  // StopAndClear" and its line feed.
  while (all.size() < 600) {
    on.AddLeaveChainDetail("/src/components/sync/sync_service_impl.cc", 42,
                           "StopAndClear");
    all += kLine;
  }
  EXPECT_EQ(on.GetLeaveChainDetails(), all.substr(all.size() - 500));
  EXPECT_NE(on.GetLeaveChainDetails().substr(0, 4), "2022")
      << "the kept part begins inside a line";
}

// The seed survives the browser's restart: the preference file and the
// keychain are opened afresh, and the ts1 key read back from the keychain.
TEST(PelvaSyncPrefsPersistenceTest, SeedReadsBackAfterReopening) {
  base::test::TaskEnvironment task_environment;
  // For the length of the test, look-ups of the user's Library directory lead to a temporary one.
  base::ScopedPathOverride library(base::DIR_USER_LIBRARY);
  base::ScopedTempDir profile;
  ASSERT_TRUE(profile.CreateUniqueTempDir());
  const base::FilePath prefs_path = profile.GetPath().Append("Preferences");
  // Both starts share this object, so the second can find the key that the first one left.
  crypto::AppleKeychain keychain;

  // Plays one browser start: a new registry and PrefService over the same file, and an encryptor
  // from a new provider. The encryptor is returned by value, so it outlives the service that made
  // it, which ends with the call.
  auto start = [&](std::unique_ptr<PrefService>* prefs) {
    auto registry = std::make_unique<PrefRegistrySimple>();
    RegisterPelvaSyncProfilePrefs(registry.get());
    *prefs = std::make_unique<PrefService>(
        std::move(registry), std::make_unique<JsonPrefStore>(prefs_path));
    os_crypt_async::OSCryptAsync::ProviderList providers;
    providers.emplace_back(
        20, std::make_unique<tessal_os_crypt::Ts1KeyProvider>(&keychain));
    os_crypt_async::OSCryptAsync service(std::move(providers));
    base::test::TestFuture<Encryptor> future;
    service.GetInstance(future.GetCallback());
    return future.Take();
  };

  {
    // The inner scope ends the first session, so its PrefService is gone before the file is opened
    // again.
    std::unique_ptr<PrefService> prefs;
    Encryptor encryptor = start(&prefs);
    PelvaSyncPrefs sync_prefs(prefs.get(), PelvaSyncPrefs::kLeaveChainLogOff);
    ASSERT_TRUE(sync_prefs.SetSeed(kWords, encryptor));
    // Writes to the file are deferred; without this the second start might find no seed.
    ASSERT_TRUE(prefs->CommitPendingWrite());
  }
  std::unique_ptr<PrefService> prefs;
  Encryptor encryptor = start(&prefs);
  std::string ciphertext;
  ASSERT_TRUE(
      base::Base64Decode(prefs->GetString(prefs::kSyncV2Seed), &ciphertext));
  EXPECT_TRUE(ciphertext.starts_with("ts1"));
  PelvaSyncPrefs sync_prefs(prefs.get(), PelvaSyncPrefs::kLeaveChainLogOff);
  // Succeeds only if the second start got the same key back; a newly made one could not decrypt
  // the seed.
  EXPECT_EQ(sync_prefs.GetSeed(&encryptor), kWords);
}

}  // namespace
}  // namespace pelva_sync
