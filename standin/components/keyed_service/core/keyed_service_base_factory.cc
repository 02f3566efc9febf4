/*
 * Keeps each factory listed with its dependency manager from construction to destruction and turns
 * DependsOn() into graph edges; by default a service is not built with its context and no
 * preferences are declared.
 */
#include "components/keyed_service/core/keyed_service_base_factory.h"

#include "components/keyed_service/core/dependency_manager.h"

KeyedServiceBaseFactory::KeyedServiceBaseFactory(const char* service_name,
                                                 DependencyManager* manager)
    : dependency_manager_(manager), service_name_(service_name) {
  dependency_manager_->AddComponent(this);
}

KeyedServiceBaseFactory::~KeyedServiceBaseFactory() {
  dependency_manager_->RemoveComponent(this);
}

void KeyedServiceBaseFactory::DependsOn(KeyedServiceBaseFactory* rhs) {
  // The dependency goes first, the dependent second.
  dependency_manager_->AddEdge(rhs, this);
}

bool KeyedServiceBaseFactory::ServiceIsCreatedWithContext() const {
  return false;
}

void KeyedServiceBaseFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {}
