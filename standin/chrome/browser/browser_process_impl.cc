/*
 * Holds the browser-wide services and takes them through start-up and shutdown. The constructor
 * takes over local state and publishes the object through the global pointer; Init then ties the
 * pref registrar and the session id generator to that state. The encryption service is built at a
 * fixed stage, while the profile manager, updater, network objects and time tracker are made when
 * first asked for. Teardown ends the profiles before it commits local state.
 */
#include "chrome/browser/browser_process_impl.h"

#include <utility>

#include "base/check.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "chrome/browser/net/system_network_context_manager.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/startup_data.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/component_updater/component_updater_service.h"
#include "components/update_client/configurator.h"
#include "components/version_info/version_info.h"
#include "components/network_time/network_time_tracker.h"
#include "components/os_crypt/async/browser/keychain_key_provider.h"
#include "components/sessions/core/session_id_generator.h"
#include "components/prefs/pref_service.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {
// While this is null, Create makes the platform's own class, so an embedder must set it before
// Create runs.
BrowserProcessImpl::Factory g_factory = nullptr;

// The updater's product id in update checks.
constexpr char kUpdaterProdId[] = "tessal";
}  // namespace

BrowserProcessImpl::BrowserProcessImpl(StartupData* startup_data)
    : user_data_dir_(startup_data->user_data_dir()),
      local_state_(startup_data->TakeLocalState()),
      policy_connector_(
          std::make_unique<policy::ChromeBrowserPolicyConnector>()) {
  // Later methods use local state without a null test, so start-up stops here if there is none.
  CHECK(local_state_);
  // One object at a time: a second would take over the global pointer, and whichever was destroyed
  // first would clear it for both.
  CHECK(!g_browser_process);
  g_browser_process = this;
}

BrowserProcessImpl::~BrowserProcessImpl() {
  // Profiles and their services go before the state they read.
  profile_manager_.reset();
  // Init handed the generator and the registrar a raw pointer to local state. Both let go of it
  // here, while it still exists: members are destroyed only after this body ends.
  SessionIdGenerator::GetInstance()->Shutdown();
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
  SessionIdGenerator::GetInstance()->Init(local_state_.get());
}

void BrowserProcessImpl::PreMainMessageLoopRun() {
  os_crypt_async::OSCryptAsync::ProviderList providers;
  // With the feature off the list starts empty, and the service gets just what the embedder adds.
  if (base::FeatureList::IsEnabled(os_crypt_async::kUseKeychainKeyProvider)) {
    providers.emplace_back(
        10, std::make_unique<os_crypt_async::KeychainKeyProvider>());
  }
  // The hook has to run before the list is moved into the service; a provider added to the list
  // afterwards would not reach it.
  AddOSCryptKeyProviders(&providers);
  os_crypt_async_ =
      std::make_unique<os_crypt_async::OSCryptAsync>(std::move(providers));
}

void BrowserProcessImpl::StartTearDown() {
  // Null when no profile manager was ever asked for; teardown then goes straight to the commit.
  if (profile_manager_) {
    profile_manager_->MarkSessionsEnded();
    // Profiles and their services end here, while the browser-wide
    // services they use still live.
    profile_manager_.reset();
  }
  // Done after the profiles are gone, so that changes they make to local state while ending are
  // part of this write. A failure is logged and teardown carries on.
  if (!local_state_->CommitPendingWrite()) {
    LOG(ERROR) << "Local state was not saved";
  }
}

void BrowserProcessImpl::PostDestroyThreads() {}

PrefService* BrowserProcessImpl::local_state() {
  return local_state_.get();
}

ProfileManager* BrowserProcessImpl::profile_manager() {
  // The flag is tested, not the pointer. Once StartTearDown has reset the manager the flag is
  // still true, so a late caller gets null instead of a new manager in the middle of shutdown.
  if (!created_profile_manager_) {
    created_profile_manager_ = true;
    profile_manager_ = std::make_unique<ProfileManager>(user_data_dir_);
  }
  return profile_manager_.get();
}

component_updater::ComponentUpdateService*
BrowserProcessImpl::component_updater() {
  if (!component_updater_) {
    // Components live in the user-data directory, one directory each.
    base::PathService::Override(component_updater::DIR_COMPONENT_USER,
                                user_data_dir_);
    update_client::Configurator::Params params;
    params.prod_id = kUpdaterProdId;
    params.browser_version = base::Version(version_info::GetVersionNumber());
    const GURL url = update_client::GetUpdateUrlFromCommandLine(
        *base::CommandLine::ForCurrentProcess());
    // An invalid URL is left out, and the configurator then gets no update URL from here.
    if (url.is_valid()) {
      params.update_urls.push_back(url);
    }
    // Asking for the updater also creates the network context manager if nothing has needed it
    // before.
    params.url_loader_factory = shared_url_loader_factory();
    component_updater_ = component_updater::ComponentUpdateServiceFactory(
        base::MakeRefCounted<update_client::Configurator>(std::move(params)));
  }
  return component_updater_.get();
}

scoped_refptr<network::SharedURLLoaderFactory>
BrowserProcessImpl::shared_url_loader_factory() {
  if (!shared_url_loader_factory_) {
    shared_url_loader_factory_ =
        system_network_context_manager()->GetSharedURLLoaderFactory();
  }
  return shared_url_loader_factory_;
}

SystemNetworkContextManager*
BrowserProcessImpl::system_network_context_manager() {
  // The member is declared before the loader factory and the updater, so it is destroyed after
  // both of them.
  if (!system_network_context_manager_) {
    system_network_context_manager_ =
        std::make_unique<SystemNetworkContextManager>();
  }
  return system_network_context_manager_.get();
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
  // GetApplicationLocale returns a reference to this string, so a reference taken earlier sees the
  // new value too.
  locale_ = locale;
}
