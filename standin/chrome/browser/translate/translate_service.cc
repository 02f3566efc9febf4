/*
 * Connects the translate component's process-wide download manager to the browser process.
 * Initialize() hands over the loader factory and the locale; Shutdown() takes back the factory and
 * leaves the locale and the request permission as they were.
 */
#include "chrome/browser/translate/translate_service.h"

#include "base/check.h"
#include "chrome/browser/browser_process.h"
#include "components/translate/core/browser/translate_download_manager.h"
#include "components/translate/core/browser/translate_language_list.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

// static
void TranslateService::Initialize() {
  CHECK(g_browser_process);
  translate::TranslateDownloadManager* download_manager =
      translate::TranslateDownloadManager::GetInstance();
  // Factory and locale go in first, so both are in place once requests are allowed.
  download_manager->set_url_loader_factory(
      g_browser_process->shared_url_loader_factory());
  download_manager->set_application_locale(
      g_browser_process->GetApplicationLocale());
  // Nothing here takes the network away, so requests are allowed from the
  // start.
  download_manager->language_list().SetResourceRequestsAllowed(true);
}

// static
void TranslateService::Shutdown() {
  translate::TranslateDownloadManager::GetInstance()->set_url_loader_factory(
      nullptr);
}
