#include "browser/request_otr/request_otr_service_factory.h"

#include "browser/pelva_browser_process.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_service.h"

namespace request_otr {

namespace {

// The installer's rules into `service`; nothing before the first delivery.
void ApplyInstalledRules(RequestOTRService* service) {
  RequestOTRComponentInstaller* installer =
      g_pelva_browser_process
          ? g_pelva_browser_process->request_otr_component_installer()
          : nullptr;
  if (service && installer && !installer->rules().empty()) {
    service->ApplyConfig(installer->rules());
  }
}

}  // namespace

// static
RequestOTRServiceFactory* RequestOTRServiceFactory::GetInstance() {
  static base::NoDestructor<RequestOTRServiceFactory> instance;
  return instance.get();
}

// static
RequestOTRService* RequestOTRServiceFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  return static_cast<RequestOTRService*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

// static
void RequestOTRServiceFactory::OnRulesUpdated() {
  for (Profile* profile : g_browser_process->profile_manager()->GetLoadedProfiles()) {
    ApplyInstalledRules(GetForBrowserContext(profile));
  }
}

// Regular and guest profiles, not their private windows.
RequestOTRServiceFactory::RequestOTRServiceFactory()
    : ProfileKeyedServiceFactory("RequestOTRService") {}

RequestOTRServiceFactory::~RequestOTRServiceFactory() = default;

std::unique_ptr<KeyedService>
RequestOTRServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  auto service = std::make_unique<RequestOTRService>();
  ApplyInstalledRules(service.get());
  return service;
}

}  // namespace request_otr
