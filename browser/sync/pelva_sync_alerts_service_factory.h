// The factory of each profile's sync alerts service, ordered after the
// profile's sync service.
//
// Threading: the UI thread.

#ifndef BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_FACTORY_H_
#define BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_FACTORY_H_

#include "base/no_destructor.h"
#include "browser/profiles/pelva_pending_service_factory.h"

class PelvaSyncAlertsServiceFactory : public PelvaPendingServiceFactory {
 public:
  static PelvaSyncAlertsServiceFactory* GetInstance();

 private:
  friend class base::NoDestructor<PelvaSyncAlertsServiceFactory>;
  PelvaSyncAlertsServiceFactory();
  ~PelvaSyncAlertsServiceFactory() override;
};

#endif  // BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_FACTORY_H_
