// The system's browser-process object: the platform's, with the system's
// browser-wide services, each created by its accessor on first use. The
// services that must run from the start are made by StartPelvaServices(),
// after browser start. It applies the browser's dark-mode type to the
// application and keeps following it, and its profile manager is
// PelvaProfileManager.
//
// Members are destroyed in reverse order of declaration, so the installers
// and the exceptions service stop observing the local data files service
// before it goes. The ad-block service goes earlier, at PostDestroyThreads().
//
// Threading: the UI thread.

#ifndef BROWSER_PELVA_BROWSER_PROCESS_IMPL_H_
#define BROWSER_PELVA_BROWSER_PROCESS_IMPL_H_

#include <memory>

#include "browser/pelva_browser_process.h"
#include "chrome/browser/browser_process_impl.h"

namespace pelva_component_updater {
class ComponentUpdaterDelegate;
}

class PelvaBrowserProcessImpl : public PelvaBrowserProcess,
                                public BrowserProcessImpl {
 public:
  explicit PelvaBrowserProcessImpl(StartupData* startup_data);
  ~PelvaBrowserProcessImpl() override;

  // PelvaBrowserProcess:
  void StartPelvaServices() override;
  pelva_palisar::AdBlockService* ad_block_service() override;
  https_upgrade_exceptions::HttpsUpgradeExceptionsService*
  https_upgrade_exceptions_service() override;
  debounce::DebounceComponentInstaller* debounce_component_installer()
      override;
  request_otr::RequestOTRComponentInstaller* request_otr_component_installer()
      override;
  url_sanitizer::URLSanitizerComponentInstaller*
  url_sanitizer_component_installer() override;
  pelva_component_updater::LocalDataFilesService* local_data_files_service()
      override;
  pelva_palisar::VremmingSessionTokens* vremming_session_tokens() override;

  // BrowserProcessImpl:
  ProfileManager* profile_manager() override;
  void Init() override;
  void StartTearDown() override;
  void PostDestroyThreads() override;

 protected:
  // BrowserProcessImpl:
  void AddOSCryptKeyProviders(
      os_crypt_async::OSCryptAsync::ProviderList* providers) override;

 private:
  void ApplyDarkModeType();

  std::unique_ptr<pelva_component_updater::LocalDataFilesService>
      local_data_files_service_;
  std::unique_ptr<pelva_component_updater::ComponentUpdaterDelegate>
      component_updater_delegate_;
  std::unique_ptr<pelva_palisar::AdBlockService> ad_block_service_;
  std::unique_ptr<https_upgrade_exceptions::HttpsUpgradeExceptionsService>
      https_upgrade_exceptions_service_;
  std::unique_ptr<debounce::DebounceComponentInstaller>
      debounce_component_installer_;
  std::unique_ptr<request_otr::RequestOTRComponentInstaller>
      request_otr_component_installer_;
  std::unique_ptr<url_sanitizer::URLSanitizerComponentInstaller>
      url_sanitizer_component_installer_;
  std::unique_ptr<pelva_palisar::VremmingSessionTokens> vremming_session_tokens_;
};

#endif  // BROWSER_PELVA_BROWSER_PROCESS_IMPL_H_
