#include "chrome/browser/browser_process_impl.h"

#include <utility>

#include "base/check.h"
#include "base/feature_list.h"
#include "base/logging.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/startup_data.h"
#include "components/component_updater/component_updater_service.h"
#include "components/network_time/network_time_tracker.h"
#include "components/os_crypt/async/browser/keychain_key_provider.h"
#include "components/prefs/pref_service.h"

namespace {
BrowserProcessImpl::Factory g_factory = nullptr;
}  // namespace

BrowserProcessImpl::BrowserProcessImpl(StartupData* startup_data)
    : user_data_dir_(startup_data->user_data_dir()),
      local_state_(startup_data->TakeLocalState()),
      policy_connector_(
          std::make_unique<policy::ChromeBrowserPolicyConnector>()) {
  CHECK(local_state_);
  CHECK(!g_browser_process);
  g_browser_process = this;
}

BrowserProcessImpl::~BrowserProcessImpl() {
  // Profiles and their services go before the state they read.
  profile_manager_.reset();
  local_state_change_registrar_.RemoveAll();
  g_browser_process = nullptr;
}

// static
void BrowserProcessImpl::SetFactory(Factory factory) {
  g_factory = factory;
}

// static
std::unique_ptr<BrowserProcessImpl> BrowserProcessImpl::Create(
    StartupData* startup_data) {
  return g_factory ? g_factory(startup_data)
                   : std::make_unique<BrowserProcessImpl>(startup_data);
}

void BrowserProcessImpl::Init() {
  local_state_change_registrar_.Init(local_state_.get());
}

void BrowserProcessImpl::PreMainMessageLoopRun() {
  os_crypt_async::OSCryptAsync::ProviderList providers;
  if (base::FeatureList::IsEnabled(os_crypt_async::kUseKeychainKeyProvider)) {
    providers.emplace_back(
        10, std::make_unique<os_crypt_async::KeychainKeyProvider>());
  }
  AddOSCryptKeyProviders(&providers);
  os_crypt_async_ =
      std::make_unique<os_crypt_async::OSCryptAsync>(std::move(providers));
}

void BrowserProcessImpl::StartTearDown() {
  if (profile_manager_) {
    profile_manager_->MarkSessionsEnded();
    // Profiles and their services end here, while the browser-wide
    // services they use still live.
    profile_manager_.reset();
  }
  if (!local_state_->CommitPendingWrite()) {
    LOG(ERROR) << "Local state was not saved";
  }
}

void BrowserProcessImpl::PostDestroyThreads() {}

PrefService* BrowserProcessImpl::local_state() {
  return local_state_.get();
}

ProfileManager* BrowserProcessImpl::profile_manager() {
  if (!created_profile_manager_) {
    created_profile_manager_ = true;
    profile_manager_ = std::make_unique<ProfileManager>(user_data_dir_);
  }
  return profile_manager_.get();
}

component_updater::ComponentUpdateService*
BrowserProcessImpl::component_updater() {
  if (!component_updater_) {
    component_updater_ =
        std::make_unique<component_updater::ComponentUpdateService>();
  }
  return component_updater_.get();
}

network_time::NetworkTimeTracker* BrowserProcessImpl::network_time_tracker() {
  if (!network_time_tracker_) {
    network_time_tracker_ = std::make_unique<network_time::NetworkTimeTracker>();
  }
  return network_time_tracker_.get();
}

os_crypt_async::OSCryptAsync* BrowserProcessImpl::os_crypt_async() {
  return os_crypt_async_.get();
}

policy::ChromeBrowserPolicyConnector*
BrowserProcessImpl::browser_policy_connector() {
  return policy_connector_.get();
}

const std::string& BrowserProcessImpl::GetApplicationLocale() {
  return locale_;
}

void BrowserProcessImpl::SetApplicationLocale(const std::string& locale) {
  locale_ = locale;
}
