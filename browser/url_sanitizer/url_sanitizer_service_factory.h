// Each profile's URL sanitizer; a private window uses its original's. A new
// service starts with the rules the browser-wide installer holds, and each
// later delivery of the rules reaches every loaded profile's service.
//
//   url_sanitizer::URLSanitizerService* service =
//       url_sanitizer::URLSanitizerServiceFactory::GetForBrowserContext(
//           profile);
//
// Threading: the UI thread.

#ifndef BROWSER_URL_SANITIZER_URL_SANITIZER_SERVICE_FACTORY_H_
#define BROWSER_URL_SANITIZER_URL_SANITIZER_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace url_sanitizer {

class URLSanitizerService;

class URLSanitizerServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static URLSanitizerServiceFactory* GetInstance();
  // Built on first use; null for a profile served by none.
  static URLSanitizerService* GetForBrowserContext(
      content::BrowserContext* context);

  // Hands the installer's rules to every loaded profile's service; the
  // installer runs it after each delivery.
  static void OnRulesUpdated();

 private:
  friend class base::NoDestructor<URLSanitizerServiceFactory>;
  URLSanitizerServiceFactory();
  ~URLSanitizerServiceFactory() override;

  // ProfileKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

}  // namespace url_sanitizer

#endif  // BROWSER_URL_SANITIZER_URL_SANITIZER_SERVICE_FACTORY_H_
