/*
 * Builds the browser-wide services on demand and holds them for the life of the process. Most
 * accessors create their object on the first call and return the same one afterwards, and several
 * services hang on the shared local data files service, which is started once its observers exist.
 * StartPelvaServices() calls accessors just to force that creation. Teardown is ordered by hand:
 * the ad block service goes after the threads, and the profiles go before the remaining services.
 */
#include "browser/pelva_browser_process_impl.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "browser/pelva_palisar/ad_block_subscription_download_manager_factory.h"
#include "browser/profiles/pelva_profile_manager.h"
#include "browser/request_otr/request_otr_service_factory.h"
#include "browser/themes/pelva_dark_mode_utils.h"
#include "chrome/browser/net/system_request_handler.h"
#include "chrome/browser/prefs/chrome_pref_service_factory.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/pelva_component_updater/browser/pelva_component_updater_delegate.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_sync/network_time_helper.h"
#include "components/prefs/pref_service.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/static_redirect_helper/static_redirect_helper.h"
#include "components/tessal_os_crypt/ts1_key_provider_mac.h"
#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"
#include "components/webcompat/webcompat_exceptions_service.h"
#include "mac/app_kit/ns_appearance.h"

PelvaBrowserProcess* g_pelva_browser_process = nullptr;

PelvaBrowserProcess::PelvaBrowserProcess() = default;

PelvaBrowserProcess::~PelvaBrowserProcess() = default;

PelvaBrowserProcessImpl::PelvaBrowserProcessImpl(StartupData* startup_data)
    : BrowserProcessImpl(startup_data) {
  // The platform's part is already built at this point, so code that its constructor runs still
  // sees a null pointer.
  g_pelva_browser_process = this;
}

PelvaBrowserProcessImpl::~PelvaBrowserProcessImpl() {
  // Profiles and their services go before the services they may use; the
  // members then go in reverse order, the platform's part after them.
  profile_manager_.reset();
  // Cleared only after the profiles are gone, so their services can still reach this object while
  // they shut down. Destructors of the members, which run after this body, see null.
  g_pelva_browser_process = nullptr;
}

void PelvaBrowserProcessImpl::StartPelvaServices() {
  // The accessor has no feature gate of its own, so the check is made here. With the feature off,
  // the service is created only if somebody asks for it.
  if (base::FeatureList::IsEnabled(net::features::kPelvaHttpsByDefault)) {
    https_upgrade_exceptions_service();
  }
  if (base::FeatureList::IsEnabled(
          pelva_palisar::features::kPelvaWebcompatExceptionsService)) {
    webcompat::WebcompatExceptionsService::GetInstance(
        local_data_files_service());
  }
  // Every observer that must see the first delivery exists before Start().
  debounce_component_installer();
  // Like the debounce accessor above, this returns null and creates nothing while its feature is
  // off. The results are ignored, as the calls matter only for creating the objects.
  request_otr_component_installer();
  url_sanitizer_component_installer();
  local_data_files_service()->Start();
  // GetCurrentDefault() needs a task runner on the calling thread, so this method cannot run
  // before the main thread has one.
  pelva_sync::NetworkTimeHelper::GetInstance()->SetNetworkTimeTracker(
      network_time_tracker(), base::SequencedTaskRunner::GetCurrentDefault());
}

// The provider with the highest number encrypts new values, here 20 over 10. Stored values are
// matched to a provider by their tag, so those marked "v10" stay readable.
void PelvaBrowserProcessImpl::AddOSCryptKeyProviders(
    os_crypt_async::OSCryptAsync::ProviderList* providers) {
  // Above the platform's "v10" provider (10): new values take "ts1".
  providers->emplace_back(20,
                          std::make_unique<tessal_os_crypt::Ts1KeyProvider>());
}

pelva_palisar::AdBlockService* PelvaBrowserProcessImpl::ad_block_service() {
  // The runner may block on files. At shutdown its tasks that have not started are dropped, while
  // one already running is waited for.
  if (!ad_block_service_) {
    // The one runner on which both engines of the service work.
    scoped_refptr<base::SequencedTaskRunner> task_runner =
        base::ThreadPool::CreateSequencedTaskRunner(
            {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
             base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN});
    // Asking for the path creates the profile manager if this is its first use.
    const base::FilePath initial_profile =
        profile_manager()->user_data_dir().Append(chrome::kInitialProfile);
    ad_block_service_ = std::make_unique<pelva_palisar::AdBlockService>(
        local_state(), GetApplicationLocale(), component_updater(),
        std::move(task_runner),
        pelva_palisar::CreateDefaultProfileDownloadManagerGetter(
            initial_profile),
        initial_profile);
  }
  return ad_block_service_.get();
}

https_upgrade_exceptions::HttpsUpgradeExceptionsService*
PelvaBrowserProcessImpl::https_upgrade_exceptions_service() {
  if (!https_upgrade_exceptions_service_) {
    https_upgrade_exceptions_service_ =
        std::make_unique<https_upgrade_exceptions::HttpsUpgradeExceptionsService>(
            local_data_files_service());
  }
  return https_upgrade_exceptions_service_.get();
}

debounce::DebounceComponentInstaller*
PelvaBrowserProcessImpl::debounce_component_installer() {
  // The feature is checked before the member, so callers get null while it is off, and nothing is
  // built.
  if (!base::FeatureList::IsEnabled(debounce::features::kPelvaDebounce)) {
    return nullptr;
  }
  if (!debounce_component_installer_) {
    debounce_component_installer_ =
        std::make_unique<debounce::DebounceComponentInstaller>(
            local_data_files_service());
  }
  return debounce_component_installer_.get();
}

request_otr::RequestOTRComponentInstaller*
PelvaBrowserProcessImpl::request_otr_component_installer() {
  if (!base::FeatureList::IsEnabled(
          request_otr::features::kPelvaRequestOTRTab)) {
    return nullptr;
  }
  if (!request_otr_component_installer_) {
    request_otr_component_installer_ =
        std::make_unique<request_otr::RequestOTRComponentInstaller>(
            local_data_files_service());
  }
  return request_otr_component_installer_.get();
}

url_sanitizer::URLSanitizerComponentInstaller*
PelvaBrowserProcessImpl::url_sanitizer_component_installer() {
  if (!url_sanitizer_component_installer_) {
    url_sanitizer_component_installer_ =
        std::make_unique<url_sanitizer::URLSanitizerComponentInstaller>(
            local_data_files_service());
  }
  return url_sanitizer_component_installer_.get();
}

pelva_component_updater::LocalDataFilesService*
PelvaBrowserProcessImpl::local_data_files_service() {
  if (!local_data_files_service_) {
    // The delegate comes first because the service is given its plain pointer; it must stay alive
    // as long as the service may use it.
    if (!component_updater_delegate_) {
      component_updater_delegate_ =
          std::make_unique<pelva_component_updater::ComponentUpdaterDelegate>(
              component_updater(), local_state(), GetApplicationLocale());
    }
    local_data_files_service_ =
        std::make_unique<pelva_component_updater::LocalDataFilesService>(
            component_updater_delegate_.get());
  }
  return local_data_files_service_.get();
}

pelva_palisar::VremmingSessionTokens*
PelvaBrowserProcessImpl::vremming_session_tokens() {
  // One object serves the whole process, so every caller works with the same tokens.
  if (!vremming_session_tokens_) {
    vremming_session_tokens_ =
        std::make_unique<pelva_palisar::VremmingSessionTokens>();
  }
  return vremming_session_tokens_.get();
}

ProfileManager* PelvaBrowserProcessImpl::profile_manager() {
  // A flag is tested, not the pointer. Once the destructor has reset the manager, a late call gets
  // null instead of building a second one. The flag is also set before the construction, so a
  // nested call from the manager's constructor gets null and does not recurse.
  if (!created_profile_manager_) {
    created_profile_manager_ = true;
    profile_manager_ = std::make_unique<PelvaProfileManager>(user_data_dir());
  }
  return profile_manager_.get();
}

void PelvaBrowserProcessImpl::Init() {
  BrowserProcessImpl::Init();
  // The registrar reports only later changes, so the stored setting is applied once by hand.
  ApplyDarkModeType();
  // Unretained() does not keep this object alive, so the registrar must not call back after it is
  // gone.
  local_state_change_registrar().Add(
      kPelvaDarkMode,
      base::BindRepeating(&PelvaBrowserProcessImpl::ApplyDarkModeType,
                          base::Unretained(this)));
  SystemRequestHandler::GetInstance()->RegisterOnBeforeSystemRequestCallback(
      base::BindRepeating(&static_redirect_helper::ApplyStaticRedirectsToRequest));
  // The unsupported-system warning comes back at every launch.
  local_state()->ClearPref(prefs::kSuppressUnsupportedOSWarning);
}

// This class releases nothing of its own here: the ad block service waits for PostDestroyThreads()
// and the profiles for the destructor.
void PelvaBrowserProcessImpl::StartTearDown() {
  BrowserProcessImpl::StartTearDown();
}

void PelvaBrowserProcessImpl::PostDestroyThreads() {
  BrowserProcessImpl::PostDestroyThreads();
  // Kept until now: it must outlive its own worker sequence.
  ad_block_service_.reset();
}

// Runs at start-up and again on each change of the preference. It reads the current mode afresh,
// so it needs no argument and may be repeated freely.
void PelvaBrowserProcessImpl::ApplyDarkModeType() {
  switch (pelva_dark_mode::GetPelvaDarkModeType()) {
    case pelva_dark_mode::kSameAsSystem:
      // No appearance name is passed, so no fixed look is forced on the application.
      SetApplicationAppearance(std::nullopt);
      break;
    case pelva_dark_mode::kDark:
      SetApplicationAppearance(kNSAppearanceNameDarkAqua);
      break;
    // Any value other than the two above ends in the light appearance, including one this switch
    // does not know.
    default:
      SetApplicationAppearance(kNSAppearanceNameAqua);
      break;
  }
}
