#include "browser/sync/pelva_sync_alerts_service_factory.h"

#include "chrome/browser/sync/sync_service_factory.h"

// static
PelvaSyncAlertsServiceFactory* PelvaSyncAlertsServiceFactory::GetInstance() {
  static base::NoDestructor<PelvaSyncAlertsServiceFactory> instance;
  return instance.get();
}

PelvaSyncAlertsServiceFactory::PelvaSyncAlertsServiceFactory()
    : PelvaPendingServiceFactory("PelvaSyncAlertsService") {
  DependsOn(SyncServiceFactory::GetInstance());
}

PelvaSyncAlertsServiceFactory::~PelvaSyncAlertsServiceFactory() = default;
