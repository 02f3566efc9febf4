// Each regular profile's request-OTR rules (a private window has none: it
// is off the record already), while "PelvaRequestOTRTab" is on. A new
// service observes the browser-wide installer, which hands it the last
// delivery at once and every later one.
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
  // Built on first use; null for a profile served by none and while the
  // feature is off.
  static RequestOTRService* GetForBrowserContext(
      content::BrowserContext* context);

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
