#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

#include <utility>

#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "content/public/browser/browser_context.h"

BrowserContextKeyedServiceFactory::BrowserContextKeyedServiceFactory(
    const char* name,
    BrowserContextDependencyManager* manager)
    : KeyedServiceBaseFactory(name, manager) {}

BrowserContextKeyedServiceFactory::~BrowserContextKeyedServiceFactory() =
    default;

void BrowserContextKeyedServiceFactory::SetTestingFactory(
    content::BrowserContext* context,
    TestingFactory factory) {
  // A service built before is replaced by the testing one.
  ContextShutdown(context);
  ContextDestroyed(context);
  testing_factories_[context] = std::move(factory);
}

KeyedService* BrowserContextKeyedServiceFactory::SetTestingFactoryAndUse(
    content::BrowserContext* context,
    TestingFactory factory) {
  SetTestingFactory(context, std::move(factory));
  return GetServiceForBrowserContext(context, /*create=*/true);
}

KeyedService* BrowserContextKeyedServiceFactory::GetServiceForBrowserContext(
    content::BrowserContext* context,
    bool create) {
  context = GetBrowserContextToUse(context);
  if (!context) {
    return nullptr;
  }
  if (auto it = services_.find(context); it != services_.end()) {
    return it->second.get();
  }
  if (!create || null_services_.contains(context)) {
    return nullptr;
  }
  std::unique_ptr<KeyedService> service;
  if (auto it = testing_factories_.find(context);
      it != testing_factories_.end()) {
    if (!it->second.is_null()) {
      service = it->second.Run(context);
    }
  } else {
    service = BuildServiceInstanceForBrowserContext(context);
  }
  if (!service) {
    null_services_.insert(context);
    return nullptr;
  }
  return (services_[context] = std::move(service)).get();
}

content::BrowserContext*
BrowserContextKeyedServiceFactory::GetBrowserContextToUse(
    content::BrowserContext* context) const {
  return context->IsOffTheRecord() ? nullptr : context;
}

void BrowserContextKeyedServiceFactory::CreateServiceNow(void* context) {
  GetServiceForBrowserContext(static_cast<content::BrowserContext*>(context),
                              /*create=*/true);
}

void BrowserContextKeyedServiceFactory::ContextShutdown(void* context) {
  if (auto it = services_.find(context); it != services_.end()) {
    it->second->Shutdown();
  }
}

void BrowserContextKeyedServiceFactory::ContextDestroyed(void* context) {
  // Taken out of the map first, so a dying service asking for itself again
  // finds nothing.
  if (auto it = services_.find(context); it != services_.end()) {
    std::unique_ptr<KeyedService> service = std::move(it->second);
    services_.erase(it);
    service.reset();
  }
  null_services_.erase(context);
  testing_factories_.erase(context);
}
