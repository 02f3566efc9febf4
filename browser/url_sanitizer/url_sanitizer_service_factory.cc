/*
 * Builds one URLSanitizerService per original profile and subscribes it to the browser-wide
 * component installer before handing it out. Callers go through GetForBrowserContext, which
 * reaches the single factory and creates the service on first request.
 */
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"

#include "browser/pelva_browser_process.h"
#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"

namespace url_sanitizer {

// static
URLSanitizerServiceFactory* URLSanitizerServiceFactory::GetInstance() {
  static base::NoDestructor<URLSanitizerServiceFactory> instance;
  return instance.get();
}

// static
URLSanitizerService* URLSanitizerServiceFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  return static_cast<URLSanitizerService*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

// Private and guest windows resolve to their original profile and share its service. System
// profiles get none, so callers must handle null for them.
URLSanitizerServiceFactory::URLSanitizerServiceFactory()
    : ProfileKeyedServiceFactory(
          "URLSanitizerService",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kRedirectedToOriginal)
              .WithGuest(ProfileSelection::kRedirectedToOriginal)
              .WithSystem(ProfileSelection::kNone)
              .Build()) {}

URLSanitizerServiceFactory::~URLSanitizerServiceFactory() = default;

std::unique_ptr<KeyedService>
URLSanitizerServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  auto service = std::make_unique<URLSanitizerService>();
  // Without a browser process or an installer the service is still built, but it is not registered
  // here for configurations.
  URLSanitizerComponentInstaller* installer =
      g_pelva_browser_process
          ? g_pelva_browser_process->url_sanitizer_component_installer()
          : nullptr;
  if (installer) {
    // Hands over the last configuration too, when one has arrived.
    installer->AddObserver(service.get());
  }
  return service;
}

}  // namespace url_sanitizer
