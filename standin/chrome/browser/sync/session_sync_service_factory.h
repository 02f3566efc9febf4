// Each original profile's sessions sync service, where menus find other
// devices' tabs.
//
//   sync_sessions::SessionSyncService* sessions =
//       SessionSyncServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SYNC_SESSION_SYNC_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SYNC_SESSION_SYNC_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;

namespace sync_sessions {
class SessionSyncService;
}

class SessionSyncServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static SessionSyncServiceFactory* GetInstance();
  // Built on first use; null for an off-the-record profile.
  static sync_sessions::SessionSyncService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<SessionSyncServiceFactory>;
  SessionSyncServiceFactory();
  ~SessionSyncServiceFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_SYNC_SESSION_SYNC_SERVICE_FACTORY_H_
