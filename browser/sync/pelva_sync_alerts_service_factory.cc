/*
 * Creates the alerts service of a profile on request and hands it out again on later calls, with
 * the sync service declared as its dependency.
 */
#include "browser/sync/pelva_sync_alerts_service_factory.h"

#include "browser/sync/pelva_sync_alerts_service.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/sync_service_factory.h"

// static
PelvaSyncAlertsServiceFactory* PelvaSyncAlertsServiceFactory::GetInstance() {
  static base::NoDestructor<PelvaSyncAlertsServiceFactory> instance;
  return instance.get();
}

// static
PelvaSyncAlertsService* PelvaSyncAlertsServiceFactory::GetForProfile(
    Profile* profile) {
  return static_cast<PelvaSyncAlertsService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

PelvaSyncAlertsServiceFactory::PelvaSyncAlertsServiceFactory()
    : ProfileKeyedServiceFactory("PelvaSyncAlertsService") {
  // Dependent services are shut down before the ones they depend on, so the alerts service goes
  // before the sync service it observes.
  DependsOn(SyncServiceFactory::GetInstance());
}

PelvaSyncAlertsServiceFactory::~PelvaSyncAlertsServiceFactory() = default;

std::unique_ptr<KeyedService>
PelvaSyncAlertsServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  // The caller owns the result and keeps it for the profile.
  return std::make_unique<PelvaSyncAlertsService>(
      Profile::FromBrowserContext(context));
}
