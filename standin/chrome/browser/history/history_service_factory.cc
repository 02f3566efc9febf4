/*
 * Ties one history service to each profile that may have one, and registers the preference that
 * turns history saving off. GetForProfile() goes through the single factory, whose base class
 * calls BuildServiceInstanceForBrowserContext() when a service has to be made.
 */
#include "chrome/browser/history/history_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/history/core/browser/history_service.h"
#include "components/pref_registry/pref_registry_syncable.h"

// static
HistoryServiceFactory* HistoryServiceFactory::GetInstance() {
  static base::NoDestructor<HistoryServiceFactory> instance;
  return instance.get();
}

// static
history::HistoryService* HistoryServiceFactory::GetForProfile(
    Profile* profile) {
  // The cast is sound because this factory builds nothing but HistoryService objects.
  return static_cast<history::HistoryService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

HistoryServiceFactory::HistoryServiceFactory()
    : ProfileKeyedServiceFactory("HistoryService") {}

HistoryServiceFactory::~HistoryServiceFactory() = default;

std::unique_ptr<KeyedService>
HistoryServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  auto history = std::make_unique<history::HistoryService>();
  // Initialized before it is returned, so callers of GetForProfile() never get a service that has
  // not been given its profile's directory.
  history->Init(Profile::FromBrowserContext(context)->GetPath());
  return history;
}

void HistoryServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // The preference is phrased as a negative, so the default of false means history is saved.
  registry->RegisterBooleanPref(prefs::kSavingBrowserHistoryDisabled, false);
}
