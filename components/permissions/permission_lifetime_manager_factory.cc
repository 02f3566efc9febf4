/*
 * Builds one permission-lifetime manager per browser context and wires in what it needs: the
 * content settings map, the profile's preferences and, with ephemeral storage on, a watcher for
 * site ends. The keyed-service framework calls the build step, either as the profile is created or
 * on a lookup, and may get null back. Preference registration is a separate step that has to come
 * before a manager uses those keys.
 */
#include "components/permissions/permission_lifetime_manager_factory.h"

#include "base/feature_list.h"
#include "base/values.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/permissions/features.h"
#include "components/permissions/permission_lifetime_manager.h"
#include "components/permissions/permission_lifetime_pref_names.h"
#include "components/permissions/site_lifetime_watcher.h"
#include "components/pref_registry/pref_registry_syncable.h"

// static
PermissionLifetimeManagerFactory*
PermissionLifetimeManagerFactory::GetInstance() {
  static base::NoDestructor<PermissionLifetimeManagerFactory> instance;
  return instance.get();
}

// static
permissions::PermissionLifetimeManager*
PermissionLifetimeManagerFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  return static_cast<permissions::PermissionLifetimeManager*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

PermissionLifetimeManagerFactory::PermissionLifetimeManagerFactory()
    : BrowserContextKeyedServiceFactory(
          "PermissionLifetimeManagerFactory",
          BrowserContextDependencyManager::GetInstance()) {
  // The declared order also governs teardown: a manager goes before the services it depends on, so
  // its watcher can still unregister from ephemeral storage.
  DependsOn(HostContentSettingsMapFactory::GetInstance());
  DependsOn(EphemeralStorageServiceFactory::GetInstance());
}

PermissionLifetimeManagerFactory::~PermissionLifetimeManagerFactory() = default;

content::BrowserContext*
PermissionLifetimeManagerFactory::GetBrowserContextToUse(
    content::BrowserContext* context) const {
  // The base class would return null off the record, leaving such a profile without a manager.
  return context;
}

std::unique_ptr<KeyedService>
PermissionLifetimeManagerFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  if (!base::FeatureList::IsEnabled(
          permissions::features::kPermissionLifetime)) {
    return nullptr;
  }
  std::unique_ptr<permissions::SiteLifetimeWatcher> watcher;
  // Without this feature the watcher stays null; BuildLifetimeChoices() checks the same feature
  // before it offers the until-close choice.
  if (base::FeatureList::IsEnabled(net::features::kPelvaEphemeralStorage)) {
    watcher = std::make_unique<permissions::SiteLifetimeWatcher>(context);
  }
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(context);
  if (!map) {
    return nullptr;
  }
  Profile* profile = Profile::FromBrowserContext(context);
  PrefService* prefs =
      profile->IsOffTheRecord() ? nullptr : profile->GetPrefs();
  return std::make_unique<permissions::PermissionLifetimeManager>(
      map, prefs, std::move(watcher));
}

bool PermissionLifetimeManagerFactory::ServiceIsCreatedWithContext() const {
  // Built eagerly because construction resets expired records; otherwise they would stay in force
  // until the first lookup.
  return true;
}

void PermissionLifetimeManagerFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterDictionaryPref(permissions::prefs::kPermissionLifetimeRoot);
  registry->RegisterDictionaryPref(
      permissions::prefs::kPermissionLifetimeExpirations);
}
