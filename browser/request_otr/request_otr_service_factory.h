// Each regular profile's request-OTR rules (a private window has none: it
// is off the record already). A new service starts with the rules the
// browser-wide installer holds, when the feature gives one, and each later
// delivery of the rules reaches every loaded profile's service.
//
//   request_otr::RequestOTRService* service =
//       request_otr::RequestOTRServiceFactory::GetForBrowserContext(profile);
//
// Threading: the UI thread.

#ifndef BROWSER_REQUEST_OTR_REQUEST_OTR_SERVICE_FACTORY_H_
#define BROWSER_REQUEST_OTR_REQUEST_OTR_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace request_otr {

class RequestOTRService;

class RequestOTRServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static RequestOTRServiceFactory* GetInstance();
  // Built on first use; null for a profile served by none.
  static RequestOTRService* GetForBrowserContext(
      content::BrowserContext* context);

  // Hands the installer's rules to every loaded profile's service; the
  // installer runs it after each delivery.
  static void OnRulesUpdated();

 private:
  friend class base::NoDestructor<RequestOTRServiceFactory>;
  RequestOTRServiceFactory();
  ~RequestOTRServiceFactory() override;

  // ProfileKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

}  // namespace request_otr

#endif  // BROWSER_REQUEST_OTR_REQUEST_OTR_SERVICE_FACTORY_H_
