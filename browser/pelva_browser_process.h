// The system's browser-wide services, reached from anywhere in the browser
// process through g_pelva_browser_process (the same object as the platform's
// g_browser_process). Every accessor returns a non-owning pointer; the
// object keeps ownership. Gated accessors return null while their feature is
// off, so callers handle null.
//
//   auto* service = g_pelva_browser_process->ad_block_service();
//
// Threading: the UI thread.

#ifndef BROWSER_PELVA_BROWSER_PROCESS_H_
#define BROWSER_PELVA_BROWSER_PROCESS_H_

namespace debounce {
class DebounceComponentInstaller;
}
namespace https_upgrade_exceptions {
class HttpsUpgradeExceptionsService;
}
namespace pelva_component_updater {
class LocalDataFilesService;
}
namespace pelva_palisar {
class AdBlockService;
class VremmingSessionTokens;
}
namespace request_otr {
class RequestOTRComponentInstaller;
}
namespace url_sanitizer {
class URLSanitizerComponentInstaller;
}
class PelvaBrowserProcess {
 public:
  PelvaBrowserProcess();
  PelvaBrowserProcess(const PelvaBrowserProcess&) = delete;
  PelvaBrowserProcess& operator=(const PelvaBrowserProcess&) = delete;
  virtual ~PelvaBrowserProcess();

  virtual void StartPelvaServices() = 0;
  virtual pelva_palisar::AdBlockService* ad_block_service() = 0;
  virtual https_upgrade_exceptions::HttpsUpgradeExceptionsService*
  https_upgrade_exceptions_service() = 0;
  virtual debounce::DebounceComponentInstaller*
  debounce_component_installer() = 0;
  virtual request_otr::RequestOTRComponentInstaller*
  request_otr_component_installer() = 0;
  virtual url_sanitizer::URLSanitizerComponentInstaller*
  url_sanitizer_component_installer() = 0;
  virtual pelva_component_updater::LocalDataFilesService*
  local_data_files_service() = 0;
  virtual pelva_palisar::VremmingSessionTokens* vremming_session_tokens() = 0;
};

// Set while the object lives; null otherwise.
extern PelvaBrowserProcess* g_pelva_browser_process;

#endif  // BROWSER_PELVA_BROWSER_PROCESS_H_
