/*
 * Puts a SimpleFactoryKey interface on the storage for opaque contexts: keys go down as void
 * pointers, and the final overrides cast them back before calling the typed virtuals. The
 * process-wide dependency manager for such keys is defined here too.
 */
#include "components/keyed_service/core/simple_keyed_service_factory.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/keyed_service/core/simple_dependency_manager.h"
#include "components/keyed_service/core/simple_factory_key.h"

// static
SimpleDependencyManager* SimpleDependencyManager::GetInstance() {
  // NoDestructor never runs the destructor, so the manager stays usable until the process ends.
  static base::NoDestructor<SimpleDependencyManager> instance;
  return instance.get();
}

SimpleDependencyManager::SimpleDependencyManager() = default;

SimpleDependencyManager::~SimpleDependencyManager() = default;

void SimpleDependencyManager::DestroyKeyedServices(SimpleFactoryKey* key) {
  DestroyContextServices(key);
}

SimpleKeyedServiceFactory::SimpleKeyedServiceFactory(
    const char* name,
    SimpleDependencyManager* manager)
    : KeyedServiceFactory(name, manager) {}

SimpleKeyedServiceFactory::~SimpleKeyedServiceFactory() = default;

void SimpleKeyedServiceFactory::SetTestingFactory(SimpleFactoryKey* key,
                                                  TestingFactory factory) {
  KeyedServiceFactory::TestingFactory untyped;
  // A null factory has to stay a null callback: bound into the lambda it would look non-null to
  // the base class, which would then run it.
  if (!factory.is_null()) {
    untyped = base::BindRepeating(
        [](const TestingFactory& factory, void* key) {
          return factory.Run(static_cast<SimpleFactoryKey*>(key));
        },
        std::move(factory));
  }
  KeyedServiceFactory::SetTestingFactory(key, std::move(untyped));
}

KeyedService* SimpleKeyedServiceFactory::GetServiceForKey(SimpleFactoryKey* key,
                                                          bool create) {
  return GetServiceForContext(key, create);
}

SimpleFactoryKey* SimpleKeyedServiceFactory::GetKeyToUse(
    SimpleFactoryKey* key) const {
  // Reads the key, so `key` must not be null.
  return key->IsOffTheRecord() ? nullptr : key;
}

void* SimpleKeyedServiceFactory::GetContextToUse(void* context) const {
  // The cast holds only for a pointer that became void* from SimpleFactoryKey* itself, not from a
  // derived type.
  return GetKeyToUse(static_cast<SimpleFactoryKey*>(context));
}

std::unique_ptr<KeyedService>
SimpleKeyedServiceFactory::BuildServiceInstanceForContext(void* context) const {
  return BuildServiceInstanceFor(static_cast<SimpleFactoryKey*>(context));
}
