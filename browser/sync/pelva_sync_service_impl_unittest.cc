/*
 * Drives the chain's sync service with a fake engine, a fake device-info service, in-memory
 * preferences and a fixed encryption key. CreateService() builds a service over preferences that
 * outlive it, so a stored seed carries over to the next service of the same test. JoinChain()
 * stores the words, lets the engine start and then lists this device, which reaches the join
 * callback through the real delegate. Answers come as tasks, so tests run the environment or move
 * its mock clock before they look. The remaining tests check metric buckets, the internals page's
 * section and the history count.
 */
#include "components/sync/service/pelva_sync_service_impl.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/functional/callback_helpers.h"
#include "base/strings/string_split.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "browser/sync/pelva_sync_service_impl_delegate.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/pelva_sync/pelva_sync_prefs.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/testing_pref_service.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/service/pelva_sync_internals.h"
#include "components/sync/service/sync_user_settings.h"
#include "components/sync/test/fake_sync_engine.h"
#include "components/history/core/browser/history_service.h"
#include "components/sync_device_info/fake_device_info_sync_service.h"

namespace syncer {
namespace {

using pelva_sync::prefs::kSyncAccountDeletedNoticePending;
using pelva_sync::prefs::kSyncV2Seed;
using TransportState = SyncServiceImpl::TransportState;

// A valid code of 24 words whose last word, "title", completes the checksum; the invalid codes
// below are made by dropping or replacing it.
constexpr char kWords[] =
    "legal winner thank year wave sausage worth useful legal winner thank "
    "year wave sausage worth useful legal winner thank year wave sausage "
    "worth title";

// Hands out one fixed key under the tag "ts1" at once, so seeds encrypted by one service can be
// read by the next one in a test.
class Ts1KeyProvider : public os_crypt_async::KeyProvider {
 public:
  void GetKey(KeyCallback callback) override {
    // AES-256 needs a key of exactly 32 bytes; the value of the bytes does not matter as long as
    // it stays the same.
    std::move(callback).Run(
        "ts1", os_crypt_async::Encryptor::Key(
                   std::vector<uint8_t>(32, 7),
                   os_crypt_async::Algorithm::kAES256GCM));
  }
  bool UseForEncryption() override { return true; }
};

os_crypt_async::OSCryptAsync::ProviderList Ts1Providers() {
  os_crypt_async::OSCryptAsync::ProviderList providers;
  providers.emplace_back(10, std::make_unique<Ts1KeyProvider>());
  return providers;
}

// A failure that can be told apart by its description, so that a test sees which attempt's error
// was handed back.
SyncProtocolError Failure(const std::string& description) {
  SyncProtocolError error;
  error.error_type = TRANSIENT_ERROR;
  error.error_description = description;
  return error;
}

// The preferences, fakes and encryptor belong to the fixture and not to the service, so a test can
// reset the service and create another over the same state.
class PelvaSyncServiceImplTest : public testing::Test {
 protected:
  PelvaSyncServiceImplTest() {
    // Preferences must be registered before a service, or a test, reads or writes them.
    pelva_sync::RegisterPelvaSyncProfilePrefs(prefs_.registry());
    SyncUserSettings::RegisterProfilePrefs(prefs_.registry());
  }

  void CreateService() {
    SyncServiceImpl::InitParams params;
    params.prefs = &prefs_;
    params.identity_manager = &identity_manager_;
    params.engine_factory = engines_.AsFactory();
    // Leaves controllers_ empty, so a test that creates a second service has to fill it again
    // first.
    params.controllers = std::move(controllers_);
    service_ = std::make_unique<PelvaSyncServiceImpl>(
        std::move(params),
        std::make_unique<PelvaSyncServiceImplDelegate>(&device_info_,
                                                       history_),
        &os_crypt_);
    service_->Initialize();
    // Delivers the encryptor, which arrives asynchronously; before that a stored seed cannot be
    // read.
    task_environment_.RunUntilIdle();
  }

  // Joins kWords' chain and lists this device: sync ends up active.
  void JoinChain(const std::string& guid = "local") {
    // Set before the words, so the callback is in place however early the join is answered.
    service_->SetJoinChainResultCallback(base::BindOnce(
        [](std::optional<bool>* result, bool joined) { *result = joined; },
        &join_result_));
    ASSERT_TRUE(service_->SetSyncCode(kWords));
    task_environment_.RunUntilIdle();
    // The local entry comes before the list, because the delegate ignores a list change while it
    // does not know this device's own entry.
    device_info_.fake_local_provider()->SetLocal(DeviceInfo(guid, "this"));
    // This change answers the join: the delegate finds `guid` in the list and runs its callback.
    // The second device makes it a chain of two.
    device_info_.fake_tracker()->SetDevices(
        {DeviceInfo(guid, "this"), DeviceInfo("other", "that")});
    task_environment_.RunUntilIdle();
  }

  // Plays the server's answer by calling the engine's host directly, so the engine must have been
  // started by a stored seed.
  void ServerDisablesAccount() {
    SyncProtocolError error;
    error.action = STOP_SYNC_FOR_DISABLED_ACCOUNT;
    ASSERT_TRUE(engines_.engine());
    engines_.engine()->host()->OnActionableProtocolError(error);
  }

  std::string StoredSeed() const { return prefs_.GetString(kSyncV2Seed); }

  // Mock time lets the retry test skip the waits between attempts and measure them exactly.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  TestingPrefServiceSimple prefs_;
  signin::IdentityManager identity_manager_;
  os_crypt_async::OSCryptAsync os_crypt_{Ts1Providers()};
  FakeSyncEngineFactory engines_;
  FakeDeviceInfoSyncService device_info_;
  // Taken by CreateService().
  std::vector<std::unique_ptr<DataTypeController>> controllers_;
  // Stays null for a profile that saves no history; a test that needs visits sets it before
  // CreateService().
  history::HistoryService* history_ = nullptr;
  // Declared after the objects it points to and so destroyed before them. This does not cover
  // objects local to a test, which is why some tests reset it themselves.
  std::unique_ptr<PelvaSyncServiceImpl> service_;
  std::optional<bool> join_result_;
};

// Asking for a code stores nothing: until SetSyncCode() is called, each request makes new words.
// Once a code is set, the same call returns that code.
TEST_F(PelvaSyncServiceImplTest, GetOrCreateSyncCodeMakesFreshWordsUntilSet) {
  CreateService();
  const std::string first = service_->GetOrCreateSyncCode();
  const std::string second = service_->GetOrCreateSyncCode();
  EXPECT_EQ(base::SplitStringPiece(first, " ", base::TRIM_WHITESPACE,
                                   base::SPLIT_WANT_NONEMPTY)
                .size(),
            24u);
  EXPECT_NE(first, second);
  EXPECT_EQ(StoredSeed(), "");

  ASSERT_TRUE(service_->SetSyncCode(second));
  EXPECT_EQ(service_->GetOrCreateSyncCode(), second);
}

TEST_F(PelvaSyncServiceImplTest, SetSyncCodeTakesOnlyThePureWords) {
  // Cuts at the last space, which drops "title" and leaves 23 words.
  const std::string twenty_three =
      std::string(kWords).substr(0, std::string(kWords).rfind(' '));
  // Has 24 words again, but the last one does not fit the checksum of the others.
  const std::string bad_checksum =
      twenty_three + " " + "abandon";
  // A code that is well formed for its length, so it is the number of words that gets it refused.
  const char kTwelveValidWords[] =
      "legal winner thank year wave sausage worth useful legal winner thank "
      "yellow";
  const struct {
    std::string code;
    bool expected;
  } kCases[] = {
      {std::string(" \t\n") + kWords + "\n \t", true},
      {twenty_three, false},
      {bad_checksum, false},
      {kTwelveValidWords, false},
      {"", false},
  };
  CreateService();
  for (const auto& c : kCases) {
    // The first case stores a seed; left there, it would make the refused codes that follow look
    // as if they had been stored.
    prefs_.ClearPref(kSyncV2Seed);
    EXPECT_EQ(service_->SetSyncCode(c.code), c.expected) << c.code;
    EXPECT_EQ(StoredSeed().empty(), !c.expected) << c.code;
    if (c.expected) {
      // The seed equals the plain words, so the spaces, tabs and line breaks around the accepted
      // code were trimmed before it was stored.
      EXPECT_EQ(service_->GetSeed(), kWords);
    }
  }
}

TEST_F(PelvaSyncServiceImplTest, JoinStartsTheEngineAndAnswersWhenListed) {
  // Created before the service, so that it also sees the status sample recorded at start, which is
  // 0 as no device is listed yet.
  base::HistogramTester histograms;
  CreateService();
  histograms.ExpectUniqueSample(kPelvaSyncStatusHistogram, 0, 1);
  JoinChain();
  ASSERT_TRUE(engines_.engine());
  EXPECT_FALSE(engines_.engine()->account().IsEmpty());
  EXPECT_FALSE(engines_.engine()->access_token().empty());
  EXPECT_TRUE(engines_.engine()->configured_types().Has(BOOKMARKS));
  EXPECT_EQ(service_->GetTransportState(), TransportState::ACTIVE);
  EXPECT_EQ(join_result_, true);
  // The sample of 2 comes from the list that JoinChain() sets, this device and "other".
  histograms.ExpectBucketCount(kPelvaSyncStatusHistogram, 2, 1);
}

TEST_F(PelvaSyncServiceImplTest, DeleteAccountRetriesFiveTimesHalfASecondApart) {
  CreateService();
  JoinChain();
  // Queues a failure for each of the five attempts, numbered so that the description shows which
  // one was reported.
  for (int i = 1; i <= 5; ++i) {
    engines_.delete_account_results().push_back(
        Failure("fail " + std::to_string(i)));
  }
  std::optional<SyncProtocolError> result;
  service_->PermanentlyDeleteAccount(base::BindOnce(
      [](std::optional<SyncProtocolError>* out, const SyncProtocolError& r) {
        *out = r;
      },
      &result));
  EXPECT_TRUE(service_->is_deleting_account_for_testing());
  // Five attempts 500 ms apart span 2 seconds, so 10 seconds leave ample time for a sixth to show
  // up if there were one.
  task_environment_.FastForwardBy(base::Seconds(10));

  const auto& requests = engines_.delete_account_requests();
  ASSERT_EQ(requests.size(), 5u);
  for (size_t i = 1; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i] - requests[i - 1], base::Milliseconds(500)) << i;
  }
  ASSERT_TRUE(result);
  // The caller gets the error of the last attempt, not of the first, and gets it once the retries
  // are used up.
  EXPECT_EQ(result->error_description, "fail 5");
  EXPECT_FALSE(service_->is_deleting_account_for_testing());
  EXPECT_FALSE(StoredSeed().empty()) << "a failed deletion keeps the chain";
}

TEST_F(PelvaSyncServiceImplTest, DeleteAccountSuccessEndsTheChain) {
  CreateService();
  JoinChain();
  // One queued failure makes the first attempt fail; the queue is then empty and the fake lets the
  // second succeed.
  engines_.delete_account_results().push_back(Failure("once"));
  std::optional<SyncProtocolError> result;
  service_->PermanentlyDeleteAccount(base::BindOnce(
      [](std::optional<SyncProtocolError>* out, const SyncProtocolError& r) {
        *out = r;
      },
      &result));
  task_environment_.FastForwardBy(base::Seconds(2));
  EXPECT_EQ(engines_.delete_account_requests().size(), 2u);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->error_type, SYNC_SUCCESS);
  EXPECT_EQ(StoredSeed(), "");
  // Success does more than report back: the seed is cleared and the engine is shut down with it.
  EXPECT_FALSE(engines_.engine());
}

// No code was set, so no engine runs and there is nothing to ask the server. The callback runs
// inside the call, which is why no tasks are run before the checks.
TEST_F(PelvaSyncServiceImplTest, DeleteAccountWithoutEngineSucceedsAtOnce) {
  CreateService();
  std::optional<SyncProtocolError> result;
  service_->PermanentlyDeleteAccount(base::BindOnce(
      [](std::optional<SyncProtocolError>* out, const SyncProtocolError& r) {
        *out = r;
      },
      &result));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->error_type, SYNC_SUCCESS);
  EXPECT_EQ(result->error_description, "");
  EXPECT_EQ(result->action, 4);
  EXPECT_TRUE(engines_.delete_account_requests().empty());
}

// When the list lacks this device, the service notes that in both states, but it clears the seed
// only once sync is active. While types are still being configured the seed stays.
TEST_F(PelvaSyncServiceImplTest, OwnEntryMissingClearsTheSeedUnlessConfiguring) {
  for (const bool configuring : {true, false}) {
    SCOPED_TRACE(configuring ? "configuring" : "active");
    prefs_.ClearPref(kSyncV2Seed);
    // Holding the configuration keeps the service in CONFIGURING for the first round; in the
    // second it goes on to ACTIVE.
    engines_.set_hold_configuration(configuring);
    CreateService();
    ASSERT_TRUE(service_->SetSyncCode(kWords));
    task_environment_.RunUntilIdle();
    EXPECT_EQ(service_->GetTransportState(),
              configuring ? TransportState::CONFIGURING : TransportState::ACTIVE);
    device_info_.fake_local_provider()->SetLocal(DeviceInfo("local", "this"));
    // The local entry is known but missing from this list, the one combination for which the
    // delegate reports that the own device was deleted.
    device_info_.fake_tracker()->SetDevices({DeviceInfo("other", "that")});
    task_environment_.RunUntilIdle();
    EXPECT_TRUE(service_->is_own_device_deleted_for_testing());
    EXPECT_EQ(StoredSeed().empty(), !configuring);
    // Ends this round's service before the next one is created over the same preferences.
    service_.reset();
  }
}

TEST_F(PelvaSyncServiceImplTest, DisabledAccountEndsTheChainByWhoDeletedIt) {
  // Another device deleted the account: the notice is pending.
  CreateService();
  JoinChain();
  ServerDisablesAccount();
  EXPECT_EQ(StoredSeed(), "");
  EXPECT_TRUE(prefs_.GetBoolean(kSyncAccountDeletedNoticePending));
  service_.reset();

  // This device deletes it: the deletion's reply ends the chain, no notice.
  CreateService();
  JoinChain();
  // The first half left this flag true, so this shows that starting over with a new chain has
  // cleared it.
  EXPECT_FALSE(prefs_.GetBoolean(kSyncAccountDeletedNoticePending));
  service_->PermanentlyDeleteAccount(base::DoNothing());
  // The server's message arrives while this device's own deletion is under way, so it must not be
  // taken for another device's doing.
  ServerDisablesAccount();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(prefs_.GetBoolean(kSyncAccountDeletedNoticePending));
}

TEST_F(PelvaSyncServiceImplTest, DisabledAccountDuringJoinAnswersFalse) {
  CreateService();
  // Does not use JoinChain(), which would list this device and answer the join with true before
  // the server's message.
  service_->SetJoinChainResultCallback(base::BindOnce(
      [](std::optional<bool>* result, bool joined) { *result = joined; },
      &join_result_));
  ASSERT_TRUE(service_->SetSyncCode(kWords));
  task_environment_.RunUntilIdle();
  ServerDisablesAccount();
  // A join still waiting is answered with false. The seed goes as well, but no notice is left
  // pending, since the user was never told that the chain was joined.
  EXPECT_EQ(join_result_, false);
  EXPECT_EQ(StoredSeed(), "");
  EXPECT_FALSE(prefs_.GetBoolean(kSyncAccountDeletedNoticePending));
}

TEST_F(PelvaSyncServiceImplTest, UnexpectedResetReasonsAreIgnored) {
  CreateService();
  JoinChain();
  for (const int reason : {3, 5, 11, 200}) {
    // The cast lets the test pass plain numbers as reasons; the seed must still be readable after
    // each one.
    service_->ResetEngine(static_cast<ResetEngineReason>(reason));
    EXPECT_EQ(service_->GetSeed(), kWords) << reason;
  }
}

TEST_F(PelvaSyncServiceImplTest, UnreadableSeedSurvivesNoAccountReset) {
  // Carries the provider's tag but no valid ciphertext behind it, so decryption fails although the
  // encryptor is ready.
  prefs_.SetString(kSyncV2Seed, base::Base64Encode("ts1garbage"));
  prefs_.SetBoolean(kSyncInitialSyncFeatureSetupComplete, true);
  CreateService();
  service_->StopAndClear(ResetEngineReason::kNoAccount);
  // Compares the raw preference, because GetSeed() cannot return a seed that does not decrypt.
  // Keeping the stored text means a passing decryption problem does not cost the user the chain.
  EXPECT_EQ(StoredSeed(), base::Base64Encode("ts1garbage"));
  EXPECT_FALSE(service_->GetSeed().has_value());
}

TEST_F(PelvaSyncServiceImplTest, ResetSyncRemovesOwnEntryFirst) {
  CreateService();
  JoinChain();
  bool done = false;
  // Goes in two steps: first the removal of this device's entry is requested, and the seed is
  // cleared and `done` run only after the tracker confirms it.
  ResetSync(service_.get(), &device_info_,
            base::BindOnce([](bool* done) { *done = true; }, &done));
  EXPECT_EQ(device_info_.fake_tracker()->deleted(),
            std::vector<std::string>{"local"});
  task_environment_.RunUntilIdle();
  // The fake holds its delete callbacks back until RunDeleteCallbacks(), so the reset is still
  // waiting here even though all tasks have run.
  EXPECT_FALSE(done);
  EXPECT_FALSE(service_->is_own_device_deleted_for_testing())
      << "our own removal is not taken for another device's";
  device_info_.fake_tracker()->RunDeleteCallbacks();
  EXPECT_TRUE(done);
  EXPECT_EQ(StoredSeed(), "");
  // The delegate watches the device list again after the reset, so a chain joined later is
  // followed as usual.
  EXPECT_TRUE(device_info_.fake_tracker()->HasObservers());
}

TEST_F(PelvaSyncServiceImplTest, PreferredTypesAreAllBeforeTheSeedIsReadable) {
  prefs_.SetString(kSyncV2Seed, "stored");
  SyncServiceImpl::InitParams params;
  // Sets just the preferences and never calls Initialize(), as the preferred types can be asked
  // for without an engine.
  params.prefs = &prefs_;
  PelvaSyncServiceImpl service(
      std::move(params),
      std::make_unique<PelvaSyncServiceImplDelegate>(&device_info_, nullptr),
      &os_crypt_);
  // The OS-crypt answer has not come yet.
  EXPECT_EQ(service.GetPreferredDataTypes(), DataTypeSet::All());
  // Delivers the encryptor. The stored text turns out not to be a readable seed, and the answer is
  // no longer all types.
  task_environment_.RunUntilIdle();
  EXPECT_NE(service.GetPreferredDataTypes(), DataTypeSet::All());
}

TEST(PelvaSyncMetricsTest, EnabledTypesBuckets) {
  using T = UserSelectableType;
  // The buckets run from at most bookmarks (0) over bookmarks with history (1) and other
  // selections (2) to everything (3). Leaving out kTabs is enough to fall from 3 to 2, and history
  // without bookmarks gives 2, not 1.
  const struct {
    const char* name;
    bool sync_everything;
    UserSelectableTypeSet selected;
    int expected;
  } kCases[] = {
      {"nothing", false, {}, 0},
      {"bookmarks", false, {T::kBookmarks}, 0},
      {"bookmarks and history", false, {T::kBookmarks, T::kHistory}, 1},
      {"bookmarks and passwords", false, {T::kBookmarks, T::kPasswords}, 2},
      {"history alone", false, {T::kHistory}, 2},
      {"the nine of 0x2FF",
       false,
       {T::kBookmarks, T::kPreferences, T::kPasswords, T::kAutofill,
        T::kThemes, T::kHistory, T::kExtensions, T::kApps, T::kTabs},
       3},
      {"eight of them", false,
       {T::kBookmarks, T::kPreferences, T::kPasswords, T::kAutofill,
        T::kThemes, T::kHistory, T::kExtensions, T::kApps},
       2},
      {"keep everything synced", true, {T::kBookmarks}, 3},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GetEnabledTypesBucket(c.sync_everything, c.selected.bits()),
              c.expected)
        << c.name;
  }
}

// Checks both sides of each limit: 1000, 10000 and 49000 still belong to the lower bucket, and one
// object more moves to the next.
TEST(PelvaSyncMetricsTest, SyncedObjectsBuckets) {
  const struct {
    uint64_t total;
    int expected;
  } kCases[] = {{0, 0},     {1000, 0},  {1001, 1},  {10000, 1},
                {10001, 2}, {49000, 2}, {49001, 3}, {1000000, 3}};
  for (const auto& c : kCases) {
    EXPECT_EQ(GetSyncedObjectsBucket(c.total), c.expected) << c.total;
  }
}

// A data type's model that counts a fixed number of entities.
class CountingDelegate : public DataTypeControllerDelegate {
 public:
  explicit CountingDelegate(int entities) : entities_(entities) {}
  void OnSyncStarting(const DataTypeActivationRequest&,
                      StartCallback) override {}
  void OnSyncStopping(SyncStopMetadataFate) override {}
  void GetTypeEntitiesCount(base::OnceCallback<void(const TypeEntitiesCount&)>
                                callback) const override {
    TypeEntitiesCount count;
    count.type = DEVICE_INFO;
    count.entities = entities_ + 5;  // Tombstones do not count.
    count.non_tombstone_entities = entities_;
    std::move(callback).Run(count);
  }

 private:
  const int entities_;
};

TEST_F(PelvaSyncServiceImplTest, EnabledTypesRecordedOnEachSelection) {
  CreateService();
  // Created after the service, so samples from its start are not counted.
  base::HistogramTester histograms;
  service_->GetUserSettings()->SetSelectedTypes(
      false, {UserSelectableType::kBookmarks, UserSelectableType::kHistory});
  // The empty set does not matter here: syncing everything gives bucket 3 whatever is selected.
  service_->GetUserSettings()->SetSelectedTypes(true, {});
  histograms.ExpectBucketCount(kPelvaSyncEnabledTypesHistogram, 1, 1);
  histograms.ExpectBucketCount(kPelvaSyncEnabledTypesHistogram, 3, 1);
}

TEST_F(PelvaSyncServiceImplTest, SyncedObjectsMeasuredAtCycles0And10And60) {
  // Exactly at the limit of bucket 0. The delegate also reports a total of 1005 with tombstones,
  // which would land in bucket 1 if that number were used.
  CountingDelegate device_info(1000);
  controllers_.push_back(
      std::make_unique<DataTypeController>(DEVICE_INFO, &device_info));
  controllers_.push_back(
      std::make_unique<DataTypeController>(BOOKMARKS, nullptr));
  CreateService();
  JoinChain();
  // Starts after the join, so the samples counted are those of the cycles driven below.
  base::HistogramTester histograms;
  // The steps add up to 1, 10, 11, 60, 61, 120 and 121 cycles. The record count rises at the 1st,
  // 11th, 61st and 121st, which are cycles 0, 10, 60 and 120 when counted from zero.
  const struct {
    int cycles;
    int expected_records;
  } kSteps[] = {{1, 1}, {9, 1}, {1, 2}, {49, 2}, {1, 3}, {59, 3}, {1, 4}};
  for (const auto& step : kSteps) {
    for (int i = 0; i < step.cycles; ++i) {
      engines_.engine()->host()->OnSyncCycleCompleted();
    }
    task_environment_.RunUntilIdle();
    histograms.ExpectTotalCount(kPelvaSyncSyncedObjectsCountHistogram,
                                step.expected_records);
  }
  // 1000 entities, the controller without a model none, no history.
  histograms.ExpectUniqueSample(kPelvaSyncSyncedObjectsCountHistogram, 0, 4);
  service_.reset();  // Before the model it counts.
}

// The device-info model gives 1000 objects, which is bucket 0. With history selected, the one
// visit known to sync makes it 1001 and bucket 1.
TEST_F(PelvaSyncServiceImplTest, HistoryVisitsCountOnlyWhenHistoryIsSelected) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  history::HistoryService history;
  history.Init(dir.GetPath());
  history.AddVisit(1, base::Time::Now(), /*is_known_to_sync=*/true);
  history.AddVisit(2, base::Time::Now(), /*is_known_to_sync=*/false);
  // Must be set before CreateService(), which passes it to the delegate when that is built.
  history_ = &history;
  CountingDelegate device_info(1000);
  controllers_.push_back(
      std::make_unique<DataTypeController>(DEVICE_INFO, &device_info));
  CreateService();
  JoinChain();

  const struct {
    const char* name;
    UserSelectableTypeSet selected;
    int expected_bucket;
  } kCases[] = {
      {"bookmarks", {UserSelectableType::kBookmarks}, 0},
      {"with history",
       {UserSelectableType::kBookmarks, UserSelectableType::kHistory},
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    base::HistogramTester histograms;
    service_->GetUserSettings()->SetSelectedTypes(false, c.selected);
    // Only the first cycle of a service measures: a new service each time.
    service_->OnSyncCycleCompleted();
    task_environment_.RunUntilIdle();
    histograms.ExpectUniqueSample(kPelvaSyncSyncedObjectsCountHistogram,
                                  c.expected_bucket, 1);
    // The old service goes before its replacement is built, and the controller list is filled
    // again because CreateService() took the previous one.
    service_.reset();
    controllers_.push_back(
        std::make_unique<DataTypeController>(DEVICE_INFO, &device_info));
    CreateService();
  }
  // The loop leaves one more service behind. It is ended here because it uses `history` and
  // `device_info`, which are local to this test and would be destroyed before the fixture's
  // members.
  service_.reset();
  task_environment_.RunUntilIdle();
}

// The rows of the chain's section as "name=value" texts; none without it.
std::vector<std::string> PelvaSectionRows(const base::Value::Dict& about) {
  std::vector<std::string> rows;
  // Expects a "details" list in every case, also when there is no service and so no section of the
  // chain in it.
  for (const base::Value& section : *about.FindList("details")) {
    if (*section.GetDict().FindString("title") != kPelvaSyncSectionTitle) {
      continue;
    }
    EXPECT_EQ(section.GetDict().FindBool("is_sensitive"), false);
    for (const base::Value& row : *section.GetDict().FindList("data")) {
      const base::Value::Dict& stat = row.GetDict();
      EXPECT_EQ(*stat.FindString("stat_status"), "");
      // The value may be a bool or a string; any other type would fail in GetString().
      const base::Value* value = stat.Find("stat_value");
      rows.push_back(*stat.FindString("stat_name") + "=" +
                     (value->is_bool() ? (value->GetBool() ? "true" : "false")
                                       : value->GetString()));
    }
  }
  return rows;
}

TEST_F(PelvaSyncServiceImplTest, SyncInternalsSectionByStoredSeed) {
  const struct {
    const char* name;
    // Stored before the service starts; "join" joins kWords' chain.
    std::string seed;
    std::vector<std::string> expected;
  } kCases[] = {
      {"no seed",
       "",
       {"Passphrase is set=false", "OS encryption available=true",
        "Leave chain details="}},
      {"good seed",
       "join",
       {"Passphrase is set=true", "OS encryption available=true",
        "Leave chain details="}},
      {"undecryptable seed",
       base::Base64Encode("ts1garbage"),
       {"Passphrase is set=true", "Passphrase decryption failed=true",
        "OS encryption available=true", "Leave chain details="}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // "join" is a marker and not a seed, so the preference starts empty and JoinChain() stores a
    // real one through the service.
    prefs_.SetString(kSyncV2Seed, c.seed == "join" ? "" : c.seed);
    CreateService();
    if (c.seed == "join") {
      JoinChain();
    }
    // The order of the rows counts in this comparison. The row about failed decryption is present
    // just for the undecryptable seed; the other two cases leave it out instead of showing false.
    EXPECT_EQ(PelvaSectionRows(AddPelvaSyncAboutInformation(
                  false, service_.get(), "stable")),
              c.expected);
    service_.reset();
    prefs_.ClearPref(kSyncV2Seed);
  }
  EXPECT_TRUE(
      PelvaSectionRows(AddPelvaSyncAboutInformation(false, nullptr, "stable"))
          .empty());
}

// Of the three visits added, two are marked as known to sync, so an open database answers 2. A
// closed one answers without a number, which differs from a count of 0.
TEST(PelvaSyncHistoryCountTest, KnownToSyncVisits) {
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  const struct {
    const char* name;
    bool open;
    std::optional<int64_t> expected;
  } kCases[] = {
      {"open", true, 2},
      {"closed", false, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    history::HistoryService history;
    // A directory that does not exist keeps the database closed.
    history.Init(c.open ? dir.GetPath() : dir.GetPath().Append("missing"));
    if (c.open) {
      history.AddVisit(1, base::Time::Now(), true);
      history.AddVisit(2, base::Time::Now(), false);
      history.AddVisit(3, base::Time::Now(), true);
    }
    // The outer optional tells whether the callback ran at all, the inner one whether it brought a
    // count. A plain optional could not tell a closed database from a missing answer.
    std::optional<std::optional<int64_t>> count;
    history.GetKnownToSyncCount(base::BindOnce(
        [](std::optional<std::optional<int64_t>>* out,
           std::optional<int64_t> in) { *out = in; },
        &count));
    task_environment.RunUntilIdle();
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, c.expected);
  }
  // Lets tasks left by the last history service finish while the temporary directory still exists.
  task_environment.RunUntilIdle();
}

}  // namespace
}  // namespace syncer
