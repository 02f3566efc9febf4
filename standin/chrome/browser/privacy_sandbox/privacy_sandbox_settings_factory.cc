/*
 * Makes privacy-sandbox settings services by handing each build to a function the embedder
 * installs. GetForProfile asks the singleton factory, whose base class calls
 * BuildServiceInstanceForBrowserContext when a service has to be made. The builder is read at that
 * moment, so it has to be installed before a profile first asks.
 */
#include "chrome/browser/privacy_sandbox/privacy_sandbox_settings_factory.h"

namespace {
PrivacySandboxSettingsFactory::ServiceBuilder g_service_builder = nullptr;
}  // namespace

// static
void PrivacySandboxSettingsFactory::SetEmbedderServiceBuilder(
    ServiceBuilder builder) {
  g_service_builder = builder;
}

// static
PrivacySandboxSettingsFactory* PrivacySandboxSettingsFactory::GetInstance() {
  static base::NoDestructor<PrivacySandboxSettingsFactory> instance;
  return instance.get();
}

// static
KeyedService* PrivacySandboxSettingsFactory::GetForProfile(
    content::BrowserContext* context) {
  return GetInstance()->GetServiceForBrowserContext(context, /*create=*/true);
}

PrivacySandboxSettingsFactory::PrivacySandboxSettingsFactory()
    : ProfileKeyedServiceFactory(
          "PrivacySandboxSettings",
          ProfileSelections::BuildForRegularAndIncognito()) {}

PrivacySandboxSettingsFactory::~PrivacySandboxSettingsFactory() = default;

std::unique_ptr<KeyedService>
PrivacySandboxSettingsFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  // A null result means the context has no service, so callers of GetForProfile have to expect
  // null.
  return g_service_builder ? g_service_builder(context) : nullptr;
}
