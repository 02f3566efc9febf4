// The base of the factories of services keyed on browser contexts: one
// service per context that the factory chooses to serve, built on first
// request (or with the context), shut down and destroyed with it.
//
//   KeyedService* service =
//       factory->GetServiceForBrowserContext(context, /*create=*/true);
//
// GetBrowserContextToUse() decides which context a request is served for:
// by default an off-the-record context gets no service. Tests replace the
// building step of one context with SetTestingFactory().
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_

#include <memory>

#include "base/functional/callback.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/keyed_service/core/keyed_service_factory.h"

namespace content {
class BrowserContext;
}

class BrowserContextDependencyManager;

class BrowserContextKeyedServiceFactory : public KeyedServiceFactory {
 public:
  using TestingFactory =
      base::RepeatingCallback<std::unique_ptr<KeyedService>(
          content::BrowserContext* context)>;

  // The next build for `context` runs `factory` instead; a null result
  // leaves the context without a service.
  void SetTestingFactory(content::BrowserContext* context,
                         TestingFactory factory);
  KeyedService* SetTestingFactoryAndUse(content::BrowserContext* context,
                                        TestingFactory factory);

 protected:
  BrowserContextKeyedServiceFactory(const char* name,
                                    BrowserContextDependencyManager* manager);
  ~BrowserContextKeyedServiceFactory() override;

  // The service of the context that GetBrowserContextToUse() picks; built
  // when absent and `create`. Null when the factory serves no context for
  // `context`, or the build gave none.
  KeyedService* GetServiceForBrowserContext(content::BrowserContext* context,
                                            bool create);

  // The context whose service serves `context`, or null for none. The
  // default serves regular contexts only.
  virtual content::BrowserContext* GetBrowserContextToUse(
      content::BrowserContext* context) const;

  virtual std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const = 0;

 private:
  // KeyedServiceFactory:
  void* GetContextToUse(void* context) const final;
  std::unique_ptr<KeyedService> BuildServiceInstanceForContext(
      void* context) const final;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
