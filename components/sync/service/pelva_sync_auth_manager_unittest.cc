/*
 * Checks that the same words give the same account, that tokens carry a verifiable signature over
 * the time, and that resets, refresh-token events and destruction leave the right state behind.
 * Managers made by the fixture report into two shared counters, so tests can tell a silent call
 * from an announced one. Token checks take the Base64 body apart and verify it with OpenSSL calls
 * of their own. The network time comes from a process-wide helper, which is put back after each
 * test.
 */
#include "components/sync/service/pelva_sync_auth_manager.h"

#include <openssl/evp.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "components/network_time/network_time_tracker.h"
#include "components/pelva_sync/network_time_helper.h"
#include "components/signin/public/identity_manager/identity_manager.h"

namespace syncer {
namespace {

// 32 zero bytes.
constexpr char kZeroSeedWords[] =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
    "abandon abandon abandon abandon abandon art";
// The public key of the zero seed, pinned from `openssl kdf` (HKDF-SHA512
// under the built-in salt and "sync-auth-key") and `openssl pkey -pubout`.
constexpr char kZeroSeedClientId[] =
    "8691F9DC2710A38CA64E7824BAAD4CA6CF19F239272607093D428DC060A6DB74";
// A second valid phrase, for tests that need a different account or words to search the log for.
constexpr char kOtherWords[] =
    "hamster diagram private dutch cause delay private meat slide toddler "
    "razor book happy fancy gospel tennis maple dilemma loan word shrug "
    "inflict delay length";

// Verifies through the EVP interface instead of the crypto helpers under test, so a mistake there
// can't confirm itself. A key of the wrong length gives no EVP_PKEY and counts as a failed check.
bool VerifyEd25519(const std::vector<uint8_t>& public_key,
                   std::string_view message,
                   const std::vector<uint8_t>& signature) {
  EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, public_key.data(), public_key.size());
  if (!key) {
    return false;
  }
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // The digest argument is null because Ed25519 does its own hashing and takes the whole message
  // in one call.
  bool ok = EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
            EVP_DigestVerify(ctx, signature.data(), signature.size(),
                             reinterpret_cast<const uint8_t*>(message.data()),
                             message.size()) == 1;
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(key);
  return ok;
}

// Bad hex marks the test as failed but does not stop it; the caller goes on with whatever was
// decoded.
std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(base::HexStringToBytes(hex, &bytes)) << hex;
  return bytes;
}

class PelvaSyncAuthManagerTest : public testing::Test {
 protected:
  void TearDown() override {
    // The helper is a singleton and keeps pointing at a tracker that lives on a test's stack, so
    // both the tracker and the override are cleared here.
    pelva_sync::NetworkTimeHelper::GetInstance()->SetNetworkTimeTracker(
        nullptr, nullptr);
    pelva_sync::NetworkTimeHelper::GetInstance()
        ->SetNetworkTimeOverrideForTesting(std::nullopt);
  }

  std::unique_ptr<PelvaSyncAuthManager> Make() {
    // The callbacks count into the fixture, so the numbers add up over all managers a test makes.
    auto manager = std::make_unique<PelvaSyncAuthManager>(
        &identity_manager_,
        base::BindRepeating([](int* n) { ++*n; }, &account_changes_),
        base::BindRepeating([](int* n) { ++*n; }, &credential_changes_));
    // Needed for the counters to move; UnregisteredManagerAnnouncesNothing shows what happens
    // without it.
    manager->RegisterForAuthNotifications();
    return manager;
  }

  // The token body's three parts.
  static std::vector<std::string> TokenParts(const PelvaSyncAuthManager& m) {
    std::string body;
    EXPECT_TRUE(base::Base64Decode(m.access_token(), &body)) << m.access_token();
    // SPLIT_WANT_ALL keeps empty parts, so a token with a missing signature still splits into
    // three and fails on the part itself.
    return base::SplitString(body, "|", base::KEEP_WHITESPACE,
                             base::SPLIT_WANT_ALL);
  }

  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  signin::IdentityManager identity_manager_;
  int account_changes_ = 0;
  int credential_changes_ = 0;
};

TEST_F(PelvaSyncAuthManagerTest, SameWordsGiveTheSameAccountEverywhere) {
  std::unique_ptr<PelvaSyncAuthManager> one = Make();
  std::unique_ptr<PelvaSyncAuthManager> two = Make();
  EXPECT_TRUE(one->GetAccountInfo().account_info.IsEmpty());
  one->DeriveSigningKeys(kZeroSeedWords);
  two->DeriveSigningKeys(kZeroSeedWords);
  // One announcement per manager; both feed the same counter.
  EXPECT_EQ(credential_changes_, 2);

  SyncAccountInfo info = one->GetAccountInfo();
  EXPECT_EQ(info.account_info.account_id.ToString(), kZeroSeedClientId);
  EXPECT_EQ(info.account_info.gaia, kZeroSeedClientId);
  EXPECT_TRUE(info.is_sync_consented);
  EXPECT_EQ(info.account_info.email,
            std::string(kZeroSeedClientId).substr(0, 32) + " " +
                std::string(kZeroSeedClientId).substr(32) +
                " @sync.tessal.app");
  EXPECT_EQ(std::count(info.account_info.email.begin(),
                       info.account_info.email.end(), ' '),
            2);
  EXPECT_EQ(two->GetAccountInfo().account_info, info.account_info);

  two->DeriveSigningKeys(kOtherWords);
  EXPECT_NE(two->GetAccountInfo().account_info.account_id,
            info.account_info.account_id);
  // Words that are no mnemonic keep the keys there are.
  two->DeriveSigningKeys("abandon abandon");
  two->DeriveSigningKeys("");
  EXPECT_NE(two->GetAccountInfo().account_info.account_id,
            info.account_info.account_id);
  EXPECT_FALSE(two->GetAccountInfo().account_info.IsEmpty());
}

TEST_F(PelvaSyncAuthManagerTest, TokenSignsTheTimeInMilliseconds) {
  std::unique_ptr<PelvaSyncAuthManager> manager = Make();
  // Without keys the call returns before signing: the token stays empty and no change is
  // announced.
  manager->GenerateAccessToken(base::Time::UnixEpoch() +
                               base::Milliseconds(123));
  EXPECT_EQ(manager->access_token(), "") << "no keys, no token";
  EXPECT_EQ(credential_changes_, 0);

  manager->DeriveSigningKeys(kZeroSeedWords);
  // One microsecond short of 124 ms: the time must be cut to 123, not rounded.
  manager->GenerateAccessToken(base::Time::UnixEpoch() +
                               base::Microseconds(123999));
  std::vector<std::string> parts = TokenParts(*manager);
  ASSERT_EQ(parts.size(), 3u);
  // The hex of the ASCII characters "1", "2" and "3", not of the number 123.
  EXPECT_EQ(parts[0], "313233");
  // An Ed25519 signature has 64 bytes, so 128 hex digits.
  EXPECT_EQ(parts[1].size(), 128u);
  EXPECT_EQ(parts[2], kZeroSeedClientId);
  EXPECT_EQ(parts[1].find_first_of("abcdef"), std::string::npos);
  // The signature covers the decimal text "123", not the hex form that travels in the token.
  EXPECT_TRUE(VerifyEd25519(FromHex(parts[2]), "123", FromHex(parts[1])));
  EXPECT_EQ(manager->access_token().find('\r'), std::string::npos);
  EXPECT_EQ(manager->access_token().find('\n'), std::string::npos);
  // One for the derivation and one for the token; the attempt without keys added none.
  EXPECT_EQ(credential_changes_, 2);

  // A null time still gives a signed token, over the text "0", whose hex is "30".
  manager->GenerateAccessToken(base::Time());
  parts = TokenParts(*manager);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], "30");
  EXPECT_TRUE(VerifyEd25519(FromHex(parts[2]), "0", FromHex(parts[1])));
}

TEST_F(PelvaSyncAuthManagerTest, ResetLeavesNoAccountAndNoToken) {
  std::unique_ptr<PelvaSyncAuthManager> manager = Make();
  manager->DeriveSigningKeys(kZeroSeedWords);
  manager->GenerateAccessToken(base::Time::Now());
  ASSERT_NE(manager->access_token(), "");
  manager->ResetKeys();
  EXPECT_TRUE(manager->GetAccountInfo().account_info.IsEmpty());
  EXPECT_FALSE(manager->GetAccountInfo().is_sync_consented);
  EXPECT_EQ(manager->access_token(), "");
  // With the keys gone, a new time can't bring a token back.
  manager->GenerateAccessToken(base::Time::Now());
  EXPECT_EQ(manager->access_token(), "");
}

TEST_F(PelvaSyncAuthManagerTest, RefreshTokensNeverTouchTheChainsAccount) {
  std::unique_ptr<PelvaSyncAuthManager> manager = Make();
  manager->DeriveSigningKeys(kZeroSeedWords);
  manager->GenerateAccessToken(base::Time::Now());
  const std::string token = manager->access_token();
  // Taken after the derivation and the first token, so only the refresh-token events below could
  // change it.
  const int changes = credential_changes_;
  CoreAccountInfo account = manager->GetAccountInfo().account_info;
  identity_manager_.NotifyRefreshTokenUpdated(account);
  identity_manager_.NotifyRefreshTokenRemoved(account.account_id);
  identity_manager_.NotifyRefreshTokensLoaded();
  EXPECT_EQ(manager->access_token(), token);
  EXPECT_EQ(credential_changes_, changes);
  // The account counter is still 0 here, so the 1 below comes from SetPrimaryAccount() alone. It
  // shows that only the refresh-token handlers were silenced.
  EXPECT_EQ(account_changes_, 0);
  // The platform's handler is still there.
  identity_manager_.SetPrimaryAccount(account);
  EXPECT_EQ(account_changes_, 1);
}

TEST_F(PelvaSyncAuthManagerTest, TokenTimeComesLaterFromTheNetworkTime) {
  logging::SetVlogLevel(1);
  auto* helper = pelva_sync::NetworkTimeHelper::GetInstance();
  std::unique_ptr<PelvaSyncAuthManager> manager = Make();
  manager->DeriveSigningKeys(kZeroSeedWords);

  // Requests one token and returns the time text inside it. Resetting and deriving again at the
  // end empties the token, which the next call relies on when it checks that nothing arrives
  // synchronously.
  auto token_time = [&]() {
    manager->RequestAccessToken();
    EXPECT_EQ(manager->access_token(), "") << "the token comes in a later task";
    task_environment_.RunUntilIdle();
    std::vector<std::string> parts = TokenParts(*manager);
    std::vector<uint8_t> text = FromHex(parts.empty() ? "" : parts[0]);
    manager->ResetKeys();
    manager->DeriveSigningKeys(kZeroSeedWords);
    return std::string(text.begin(), text.end());
  };

  {
    base::test::ScopedLogCapture log;
    // With no tracker set, the helper falls back to the local clock. RunUntilIdle() does not
    // advance mock time, so Now() here equals the time that was signed.
    EXPECT_EQ(token_time(),
              base::NumberToString(
                  base::Time::Now().InMillisecondsSinceUnixEpoch()));
    EXPECT_TRUE(log.Contains("Network time not available, using local time"));
  }
  network_time::NetworkTimeTracker tracker;
  // 1000 s after the epoch, so the token has to say 1000000 ms.
  tracker.UpdateNetworkTime(base::Time::UnixEpoch() + base::Seconds(1000),
                            base::TimeTicks::Now());
  helper->SetNetworkTimeTracker(&tracker,
                                base::SequencedTaskRunner::GetCurrentDefault());
  EXPECT_EQ(token_time(), "1000000");
  // The tracker is still set; the result 123 shows that the override takes precedence.
  helper->SetNetworkTimeOverrideForTesting(base::Time::UnixEpoch() +
                                           base::Milliseconds(123));
  EXPECT_EQ(token_time(), "123");
  // The level is global to the process, so it is set back for the tests that follow.
  logging::SetVlogLevel(0);
}

TEST_F(PelvaSyncAuthManagerTest, DestroyedManagerMakesNoToken) {
  std::unique_ptr<PelvaSyncAuthManager> manager = Make();
  manager->DeriveSigningKeys(kZeroSeedWords);
  // Read after the derivation, whose own announcement must not count.
  const int changes = credential_changes_;
  manager->RequestAccessToken();
  // Destroyed while the request is pending. The queued answer must find a dead weak pointer, do
  // nothing and leave the counter alone.
  manager.reset();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(credential_changes_, changes);
}

TEST_F(PelvaSyncAuthManagerTest, UnregisteredManagerAnnouncesNothing) {
  // Built directly, since Make() would register it. Deriving, signing and resetting would each
  // announce a change on a registered manager.
  PelvaSyncAuthManager manager(
      &identity_manager_,
      base::BindRepeating([](int* n) { ++*n; }, &account_changes_),
      base::BindRepeating([](int* n) { ++*n; }, &credential_changes_));
  manager.DeriveSigningKeys(kZeroSeedWords);
  manager.GenerateAccessToken(base::Time::Now());
  manager.ResetKeys();
  EXPECT_EQ(credential_changes_, 0);
}

// Whatever the manager logs at any verbosity holds no secret.
TEST_F(PelvaSyncAuthManagerTest, LogsHoldNoSecret) {
  logging::SetVlogLevel(3);
  base::test::ScopedLogCapture log;
  std::unique_ptr<PelvaSyncAuthManager> manager = Make();
  manager->DeriveSigningKeys(kOtherWords);
  manager->GetAccountInfo();
  manager->RequestAccessToken();
  task_environment_.RunUntilIdle();
  // Token and parts are copied now because ResetKeys() below empties the token before the log is
  // searched.
  const std::string token = manager->access_token();
  std::vector<std::string> parts = TokenParts(*manager);
  // Runs the path for words that are no mnemonic as well, so that its logging is covered too.
  manager->DeriveSigningKeys("not words at all");
  manager->ResetKeys();
  logging::SetVlogLevel(0);

  ASSERT_FALSE(token.empty());
  // With an empty log the loop below would pass without checking anything.
  ASSERT_GT(log.size(), 0u);
  std::set<std::string> words;
  for (const std::string& word : base::SplitString(
           kOtherWords, " ", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL)) {
    words.insert(word);
  }
  for (const auto& entry : log.entries()) {
    EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
    // Part 1 is the signature. The public key, part 2, is left out because the manager logs it as
    // the client id.
    EXPECT_EQ(entry.message.find(parts[1]), std::string::npos) << entry.message;
    // Messages are cut at blanks and punctuation so that whole words are compared; a seed word
    // that is merely part of a longer word does not count.
    for (const std::string& piece :
         base::SplitString(entry.message, " =|()", base::TRIM_WHITESPACE,
                           base::SPLIT_WANT_NONEMPTY)) {
      EXPECT_FALSE(words.contains(piece)) << entry.message;
    }
  }
}

TEST(PelvaServiceKeyHeaderTest, RefusesValuesThatWouldSplitTheHeader) {
  const std::string key(64, 'a');
  struct Case {
    std::string key;
    bool ok;
  };
  // The last row gives its length because a std::string made from the bare literal would stop at
  // the NUL and hold only "ab", a value the function accepts.
  const Case kCases[] = {
      {key, true},
      {"", false},
      {key + "\r\nX-Other: 1", false},
      {key + "\n", false},
      {std::string("ab\0cd", 5), false},
  };
  for (const Case& c : kCases) {
    std::optional<std::string> value = PelvaServiceKeyHeaderValue(c.key);
    EXPECT_EQ(value.has_value(), c.ok) << c.key;
    // An accepted key comes back unchanged, with nothing trimmed or escaped.
    if (c.ok) {
      EXPECT_EQ(*value, c.key);
    }
  }
}

}  // namespace
}  // namespace syncer
