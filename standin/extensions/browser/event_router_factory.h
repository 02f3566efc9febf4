// Builds each regular browser context's event router.
//
//   extensions::EventRouterFactory::GetInstance()->SetTestingFactory(
//       profile, base::BindRepeating([](content::BrowserContext*) {
//         return std::unique_ptr<KeyedService>();
//       }));  // the profile has no router
//
// Threading: the UI thread.

#ifndef STANDIN_EXTENSIONS_BROWSER_EVENT_ROUTER_FACTORY_H_
#define STANDIN_EXTENSIONS_BROWSER_EVENT_ROUTER_FACTORY_H_

#include "base/no_destructor.h"
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

namespace extensions {

class EventRouter;

class EventRouterFactory : public BrowserContextKeyedServiceFactory {
 public:
  static EventRouterFactory* GetInstance();
  static EventRouter* GetForBrowserContext(content::BrowserContext* context);

 private:
  friend class base::NoDestructor<EventRouterFactory>;
  EventRouterFactory();
  ~EventRouterFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

}  // namespace extensions

#endif  // STANDIN_EXTENSIONS_BROWSER_EVENT_ROUTER_FACTORY_H_
