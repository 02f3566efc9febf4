// Each original profile's identity manager.
//
//   signin::IdentityManager* identity =
//       IdentityManagerFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SIGNIN_IDENTITY_MANAGER_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SIGNIN_IDENTITY_MANAGER_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;

namespace signin {
class IdentityManager;
}

class IdentityManagerFactory : public ProfileKeyedServiceFactory {
 public:
  static IdentityManagerFactory* GetInstance();
  // Built on first use; null for an off-the-record profile.
  static signin::IdentityManager* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<IdentityManagerFactory>;
  IdentityManagerFactory();
  ~IdentityManagerFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_SIGNIN_IDENTITY_MANAGER_FACTORY_H_
