/*
 * Supplies each served profile with its RequestOTRService through one process-wide factory. A
 * lookup goes to that single instance, which builds the service on first request; the build step
 * returns null while the feature is off, and otherwise subscribes the new service to the
 * browser-wide installer.
 */
#include "browser/request_otr/request_otr_service_factory.h"

#include "base/feature_list.h"
#include "browser/pelva_browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_service.h"

namespace request_otr {

// static
RequestOTRServiceFactory* RequestOTRServiceFactory::GetInstance() {
  static base::NoDestructor<RequestOTRServiceFactory> instance;
  return instance.get();
}

// static
RequestOTRService* RequestOTRServiceFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  // The cast holds because the build step returns either a RequestOTRService or null.
  return static_cast<RequestOTRService*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

// Regular and guest profiles, not their private windows.
RequestOTRServiceFactory::RequestOTRServiceFactory()
    : ProfileKeyedServiceFactory("RequestOTRService") {}

RequestOTRServiceFactory::~RequestOTRServiceFactory() = default;

std::unique_ptr<KeyedService>
RequestOTRServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  if (!base::FeatureList::IsEnabled(features::kPelvaRequestOTRTab)) {
    return nullptr;
  }
  auto service = std::make_unique<RequestOTRService>();
  // Handed the last delivery at once: a profile made after it has rules.
  if (RequestOTRComponentInstaller* installer =
          g_pelva_browser_process
              ? g_pelva_browser_process->request_otr_component_installer()
              : nullptr) {
    installer->AddObserver(service.get());
  }
  // Returned even when there is no browser process object or installer; the service is then simply
  // not subscribed here.
  return service;
}

}  // namespace request_otr
