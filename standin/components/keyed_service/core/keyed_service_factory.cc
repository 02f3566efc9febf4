/*
 * Maps each context to at most one owned service through three tables: built services, contexts
 * whose build gave nothing, and testing builds. A request is first redirected by
 * GetContextToUse(), then answered from the first two tables, and only then built. Shutdown leaves
 * the service in its table; destruction clears the context from all three.
 */
#include "components/keyed_service/core/keyed_service_factory.h"

#include <utility>

KeyedServiceFactory::KeyedServiceFactory(const char* name,
                                         DependencyManager* manager)
    : KeyedServiceBaseFactory(name, manager) {}

KeyedServiceFactory::~KeyedServiceFactory() = default;

void KeyedServiceFactory::SetTestingFactory(void* context,
                                            TestingFactory factory) {
  // Clears the old service and any remembered null result, so that the next request builds again.
  // The new factory goes in last because ContextDestroyed() erases the context's testing entry.
  ContextShutdown(context);
  ContextDestroyed(context);
  testing_factories_[context] = std::move(factory);
}

KeyedService* KeyedServiceFactory::GetServiceForContext(void* context,
                                                        bool create) {
  context = GetContextToUse(context);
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
    service = BuildServiceInstanceForContext(context);
  }
  if (!service) {
    null_services_.insert(context);
    return nullptr;
  }
  return (services_[context] = std::move(service)).get();
}

void KeyedServiceFactory::CreateServiceNow(void* context) {
  GetServiceForContext(context, /*create=*/true);
}

void KeyedServiceFactory::ContextShutdown(void* context) {
  // Looks the context up as given, without GetContextToUse(), so a context served by another one's
  // service leaves that service running.
  if (auto it = services_.find(context); it != services_.end()) {
    it->second->Shutdown();
  }
}

void KeyedServiceFactory::ContextDestroyed(void* context) {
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
