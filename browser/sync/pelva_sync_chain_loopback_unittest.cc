// Three profiles on real threads against the loopback sync server: one
// creates a chain, two join it with its words, the first removes one of them
// and then deletes the account, which the last one learns from the server.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/task_environment.h"
#include "browser/sync/pelva_sync_service_impl_delegate.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/pelva_sync/pelva_sync_prefs.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/testing_pref_service.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/engine/pelva_sync_server_commands.h"
#include "components/sync/service/pelva_device_info_changes.h"
#include "components/sync/service/pelva_sync_engine_factory.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"
#include "components/sync/test/pelva_sync_test_server.h"
#include "components/sync_device_info/device_info_sync_service_impl.h"
#include "components/tessal_os_crypt/ts1_key_provider_mac.h"
#include "crypto/apple_keychain.h"

namespace syncer {
namespace {

using pelva_sync::prefs::kSyncAccountDeletedNoticePending;
using pelva_sync::prefs::kSyncV2Seed;
using TransportState = SyncServiceImpl::TransportState;

constexpr char kServiceKey[] =
    "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210";

os_crypt_async::OSCryptAsync::ProviderList KeychainProviders(
    const crypto::AppleKeychain* keychain) {
  os_crypt_async::OSCryptAsync::ProviderList providers;
  providers.emplace_back(
      20, std::make_unique<tessal_os_crypt::Ts1KeyProvider>(keychain));
  return providers;
}

// One profile: its preferences, keychain, device-info store and sync
// service.
class Profile {
 public:
  Profile(const std::string& name, const GURL& sync_url) {
    pelva_sync::RegisterPelvaSyncProfilePrefs(prefs_.registry());
    SyncUserSettings::RegisterProfilePrefs(prefs_.registry());
    prefs_.registry()->RegisterTimePref(
        pelva_sync::prefs::kResetDevicesProgressTokenTime, base::Time());
    device_info_ = std::make_unique<DeviceInfoSyncServiceImpl>(
        LocalDeviceFacts{name, /*os_type=*/2, /*form_factor=*/1, "1.0"},
        &prefs_);

    SyncServiceImpl::InitParams params;
    params.prefs = &prefs_;
    params.identity_manager = &identity_manager_;
    params.engine_factory = MakePelvaSyncEngineFactory(
        sync_url, network::SharedURLLoaderFactory::Create(), kServiceKey);
    params.controllers.push_back(std::make_unique<DataTypeController>(
        DEVICE_INFO, device_info_->GetControllerDelegate()));
    params.controllers.push_back(
        std::make_unique<DataTypeController>(BOOKMARKS, nullptr));
    sync_ = std::make_unique<PelvaSyncServiceImpl>(
        std::move(params),
        std::make_unique<PelvaSyncServiceImplDelegate>(device_info_.get(),
                                                       nullptr),
        &os_crypt_);
    sync_->Initialize();
  }

  ~Profile() {
    sync_.reset();
    device_info_.reset();
  }

  PelvaSyncServiceImpl* sync() { return sync_.get(); }
  TestingPrefServiceSimple& prefs() { return prefs_; }
  DeviceInfoTracker* tracker() { return device_info_->GetDeviceInfoTracker(); }

  bool EncryptorReady() const {
    auto seed = sync_->GetSeed();
    return seed.has_value() ||
           seed.error() !=
               pelva_sync::PelvaSyncPrefs::SeedError::kEncryptorNotReady;
  }
  std::string Guid() {
    const DeviceInfo* local =
        device_info_->GetLocalDeviceInfoProvider()->GetLocalDeviceInfo();
    return local ? local->guid() : std::string();
  }
  std::vector<std::string> ListedGuids() {
    std::vector<std::string> guids;
    for (const auto& device : tracker()->GetAllPelvaDeviceInfo()) {
      guids.push_back(device->guid());
    }
    return guids;
  }
  bool Lists(const std::string& guid) {
    return !guid.empty() && std::ranges::count(ListedGuids(), guid) == 1;
  }

 private:
  TestingPrefServiceSimple prefs_;
  signin::IdentityManager identity_manager_;
  crypto::MockAppleKeychain keychain_;
  os_crypt_async::OSCryptAsync os_crypt_{KeychainProviders(&keychain_)};
  std::unique_ptr<DeviceInfoSyncServiceImpl> device_info_;
  std::unique_ptr<PelvaSyncServiceImpl> sync_;
};

class PelvaSyncChainLoopbackTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaSyncEngineHooks();
    InstallPelvaDeviceInfoHooks();
    ASSERT_TRUE(server_.Start());
  }

  void TearDown() override {
    profiles_.clear();
    // Every backend is deleted on its sync sequence before the test ends.
    task_environment_.RunUntilIdle();
  }

  Profile* AddProfile(const std::string& name) {
    profiles_.push_back(std::make_unique<Profile>(name, server_.sync_url()));
    Profile* profile = profiles_.back().get();
    RunUntil([&] { return profile->EncryptorReady(); });
    return profile;
  }

  // Runs the main thread until `done` holds. It checks after each of its
  // own short turns, so that answers from the sync sequences, which come as
  // main-thread tasks, are seen as soon as they came; a hang ends the test
  // through the environment's limit.
  void RunUntil(const std::function<bool()>& done) {
    while (!done()) {
      base::RunLoop loop;
      base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
          FROM_HERE, loop.QuitClosure(), base::Milliseconds(5));
      loop.Run();
    }
  }

  // Joins the chain of `words` and waits for the join's answer.
  bool Join(Profile* profile, const std::string& words) {
    std::optional<bool> joined;
    profile->sync()->SetJoinChainResultCallback(base::BindOnce(
        [](std::optional<bool>* out, bool result) { *out = result; },
        &joined));
    EXPECT_TRUE(profile->sync()->SetSyncCode(words));
    // What the settings page does once the words are taken.
    profile->sync()->GetUserSettings()->SetInitialSyncFeatureSetupComplete();
    RunUntil([&] { return joined.has_value(); });
    EXPECT_TRUE(profile->Lists(profile->Guid()));
    return *joined;
  }

  // The GUIDs of the devices that the server holds and that are not deleted.
  std::vector<std::string> ServerDevices(const std::string& account) {
    std::vector<std::string> guids;
    for (const auto& entity : server_.entities(account)) {
      if (!entity.deleted()) {
        guids.push_back(entity.specifics().device_info().cache_guid());
      }
    }
    return guids;
  }

  base::test::TaskEnvironment task_environment_;
  PelvaSyncTestServer server_{kServiceKey};
  std::vector<std::unique_ptr<Profile>> profiles_;
};

TEST_F(PelvaSyncChainLoopbackTest, CreateJoinRemoveAndDeleteTheChain) {
  Profile* a = AddProfile("A");
  Profile* b = AddProfile("B");
  Profile* c = AddProfile("C");

  const std::string words = a->sync()->GetOrCreateSyncCode();
  ASSERT_TRUE(Join(a, words));
  RunUntil([&] {
    return a->sync()->GetTransportState() == TransportState::ACTIVE;
  });
  ASSERT_TRUE(Join(b, words));
  ASSERT_TRUE(Join(c, words));
  const std::vector<std::string> guids = {a->Guid(), b->Guid(), c->Guid()};
  std::vector<std::string> sorted = guids;
  std::ranges::sort(sorted);
  ASSERT_FALSE(server_.requests().empty());
  const std::string account = server_.requests().front().account;

  // Each device learns of the others from the server once all are there.
  RunUntil([&] { return ServerDevices(account).size() == 3; });
  for (Profile* profile : {a, b, c}) {
    profile->sync()->TriggerRefresh();
  }
  for (Profile* profile : {a, b, c}) {
    RunUntil([&] { return profile->ListedGuids().size() == 3; });
    EXPECT_EQ(profile->ListedGuids(), sorted);
    for (const auto& device : profile->tracker()->GetAllPelvaDeviceInfo()) {
      EXPECT_TRUE(device->is_self_delete_supported()) << device->guid();
    }
  }

  // A removes B; B leaves once it sees that.
  bool removed = false;
  a->tracker()->DeleteDeviceInfo(
      b->Guid(), base::BindOnce([](bool* removed) { *removed = true; },
                                &removed));
  RunUntil([&] { return removed; });
  RunUntil([&] { return ServerDevices(account).size() == 2; });
  b->sync()->TriggerRefresh();
  RunUntil([&] { return b->prefs().GetString(kSyncV2Seed).empty(); });
  EXPECT_FALSE(b->prefs().GetBoolean(kSyncAccountDeletedNoticePending));

  // A deletes the account with one message.
  std::optional<SyncProtocolError> deleted;
  a->sync()->PermanentlyDeleteAccount(base::BindOnce(
      [](std::optional<SyncProtocolError>* out, const SyncProtocolError& e) {
        *out = e;
      },
      &deleted));
  RunUntil([&] { return deleted.has_value(); });
  EXPECT_EQ(deleted->error_type, SYNC_SUCCESS);
  int clear_messages = 0;
  for (const auto& request : server_.requests()) {
    clear_messages += request.message.message_contents() ==
                      sync_pb::ClientToServerMessage::CLEAR_SERVER_DATA;
  }
  EXPECT_EQ(clear_messages, 1);
  RunUntil([&] { return a->prefs().GetString(kSyncV2Seed).empty(); });

  // C hears from the server that the account is gone.
  c->sync()->TriggerRefresh();
  RunUntil([&] { return c->prefs().GetString(kSyncV2Seed).empty(); });
  EXPECT_TRUE(c->prefs().GetBoolean(kSyncAccountDeletedNoticePending));
  EXPECT_FALSE(a->prefs().GetBoolean(kSyncAccountDeletedNoticePending));

  const auto requests = server_.requests();
  ASSERT_FALSE(requests.empty());
  for (const auto& request : requests) {
    EXPECT_TRUE(request.token_verified);
    EXPECT_TRUE(request.service_key_matched);
  }
}

}  // namespace
}  // namespace syncer
