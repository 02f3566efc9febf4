// Each regular profile's tab-restore service; off-the-record profiles have
// none.
//
//   sessions::TabRestoreService* service =
//       TabRestoreServiceFactory::GetForProfileIfExisting(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SESSIONS_TAB_RESTORE_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SESSIONS_TAB_RESTORE_SERVICE_FACTORY_H_

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace sessions {
class TabRestoreService;
}

class TabRestoreServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static TabRestoreServiceFactory* GetInstance();
  // Made on first use.
  static sessions::TabRestoreService* GetForProfile(Profile* profile);
  // Null unless made already.
  static sessions::TabRestoreService* GetForProfileIfExisting(Profile* profile);

 private:
  friend class base::NoDestructor<TabRestoreServiceFactory>;
  TabRestoreServiceFactory();
  ~TabRestoreServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_SESSIONS_TAB_RESTORE_SERVICE_FACTORY_H_
