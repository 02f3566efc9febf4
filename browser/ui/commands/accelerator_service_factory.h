// Builds each profile's AcceleratorService (keyed-service name
// "AcceleratorServiceFactory") from the built-in defaults and the
// profile's preferences, and registers the service's two preferences. Made
// at start-up only while the feature "PelvaCommands" is on.
//
//   commands::AcceleratorService* service =
//       commands::AcceleratorServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_FACTORY_H_
#define BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;

namespace commands {

class AcceleratorService;

class AcceleratorServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static AcceleratorServiceFactory* GetInstance();
  // Made on demand; null for profiles the factory does not serve.
  static AcceleratorService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<AcceleratorServiceFactory>;
  AcceleratorServiceFactory();
  ~AcceleratorServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_FACTORY_H_
