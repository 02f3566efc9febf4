/*
 * Translates between the `void*` contexts of the base factory and browser contexts. Requests go
 * down to the base as untyped pointers; its questions about which context to use and how to build
 * come back through the two final overrides, which cast and call the typed virtuals that
 * subclasses implement.
 */
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "content/public/browser/browser_context.h"

BrowserContextKeyedServiceFactory::BrowserContextKeyedServiceFactory(
    const char* name,
    BrowserContextDependencyManager* manager)
    : KeyedServiceFactory(name, manager) {}

BrowserContextKeyedServiceFactory::~BrowserContextKeyedServiceFactory() =
    default;

void BrowserContextKeyedServiceFactory::SetTestingFactory(
    content::BrowserContext* context,
    TestingFactory factory) {
  KeyedServiceFactory::TestingFactory untyped;
  // A null factory must stay null on its way to the base. Wrapped in the lambda it would look like
  // a usable callback, and the build would then run a null one.
  if (!factory.is_null()) {
    untyped = base::BindRepeating(
        [](const TestingFactory& factory, void* context) {
          return factory.Run(static_cast<content::BrowserContext*>(context));
        },
        std::move(factory));
  }
  KeyedServiceFactory::SetTestingFactory(context, std::move(untyped));
}

KeyedService* BrowserContextKeyedServiceFactory::SetTestingFactoryAndUse(
    content::BrowserContext* context,
    TestingFactory factory) {
  SetTestingFactory(context, std::move(factory));
  // This still goes through GetBrowserContextToUse(), so under the default rule an off-the-record
  // context gets null even with a testing factory set.
  return GetServiceForBrowserContext(context, /*create=*/true);
}

KeyedService* BrowserContextKeyedServiceFactory::GetServiceForBrowserContext(
    content::BrowserContext* context,
    bool create) {
  return GetServiceForContext(context, create);
}

content::BrowserContext*
BrowserContextKeyedServiceFactory::GetBrowserContextToUse(
    content::BrowserContext* context) const {
  return context->IsOffTheRecord() ? nullptr : context;
}

void* BrowserContextKeyedServiceFactory::GetContextToUse(void* context) const {
  return GetBrowserContextToUse(static_cast<content::BrowserContext*>(context));
}

std::unique_ptr<KeyedService>
BrowserContextKeyedServiceFactory::BuildServiceInstanceForContext(
    void* context) const {
  return BuildServiceInstanceForBrowserContext(
      static_cast<content::BrowserContext*>(context));
}
