// Each profile's URL sanitizer; a private window uses its original's. Each
// service observes the browser-wide installer, which hands it the last
// configuration at once and every later one as it arrives.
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
