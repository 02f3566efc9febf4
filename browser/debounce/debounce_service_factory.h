// Each profile's debounce service; a private window uses its original's.
// None while the feature "PelvaDebounce" is off.
//
//   debounce::DebounceService* service =
//       debounce::DebounceServiceFactory::GetForBrowserContext(profile);
//
// Threading: the UI thread.

#ifndef BROWSER_DEBOUNCE_DEBOUNCE_SERVICE_FACTORY_H_
#define BROWSER_DEBOUNCE_DEBOUNCE_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace debounce {

class DebounceService;

class DebounceServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static DebounceServiceFactory* GetInstance();
  // Built on first use; null for a profile served by none, or with the
  // feature off.
  static DebounceService* GetForBrowserContext(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<DebounceServiceFactory>;
  DebounceServiceFactory();
  ~DebounceServiceFactory() override;

  // ProfileKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

}  // namespace debounce

#endif  // BROWSER_DEBOUNCE_DEBOUNCE_SERVICE_FACTORY_H_
