/*
 * Decides whether a profile gets an ephemeral storage service and wires it up. The build step
 * checks the features first, then the content settings map, and gives no service if either check
 * fails; otherwise it makes the delegate and hands it to the new service along with the same map
 * and the profile's preferences. Callers reach the result through the static getter, which goes
 * through the single factory instance.
 */
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"

#include "base/feature_list.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "components/ephemeral_storage/ephemeral_storage_service_delegate.h"
#include "components/pelva_palisar/core/common/features.h"

namespace {

// One enabled feature is enough, since the three share the same service; with all of them off none
// is built.
bool IsEphemeralStorageFeatureEnabled() {
  return base::FeatureList::IsEnabled(net::features::kPelvaEphemeralStorage) ||
         base::FeatureList::IsEnabled(
             net::features::kPelvaFirstPartyEphemeralStorage) ||
         base::FeatureList::IsEnabled(
             net::features::kPelvaForgetFirstPartyStorage);
}

}  // namespace

// static
EphemeralStorageServiceFactory* EphemeralStorageServiceFactory::GetInstance() {
  static base::NoDestructor<EphemeralStorageServiceFactory> instance;
  return instance.get();
}

// static
ephemeral_storage::EphemeralStorageService*
EphemeralStorageServiceFactory::GetForContext(
    content::BrowserContext* context) {
  // The result can be null, for instance when the build step below returned null, so callers must
  // check it.
  return static_cast<ephemeral_storage::EphemeralStorageService*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

EphemeralStorageServiceFactory::EphemeralStorageServiceFactory()
    : ProfileKeyedServiceFactory(
          "EphemeralStorageService",
          ProfileSelections::BuildForRegularAndIncognito()) {
  // The service and its delegate keep using the map and the cookie settings, so both are declared
  // as dependencies: they are then shut down after this service, not before it.
  DependsOn(HostContentSettingsMapFactory::GetInstance());
  DependsOn(CookieSettingsFactory::GetInstance());
}

EphemeralStorageServiceFactory::~EphemeralStorageServiceFactory() = default;

std::unique_ptr<KeyedService>
EphemeralStorageServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  if (!IsEphemeralStorageFeatureEnabled()) {
    return nullptr;
  }
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(context);
  if (!map) {
    return nullptr;
  }
  auto delegate =
      std::make_unique<ephemeral_storage::EphemeralStorageServiceDelegate>(
          context, map, CookieSettingsFactory::GetForProfile(context));
  return std::make_unique<ephemeral_storage::EphemeralStorageService>(
      context, map, std::move(delegate),
      Profile::FromBrowserContext(context)->GetPrefs());
}

// The service must exist without anyone asking for it, because its start-up clean-up of sites left
// in the preference begins with its construction.
bool EphemeralStorageServiceFactory::ServiceIsCreatedWithContext() const {
  return true;
}

void EphemeralStorageServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  ephemeral_storage::EphemeralStorageService::RegisterProfilePrefs(registry);
}
