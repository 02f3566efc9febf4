/*
 * Holds the factories in registration order and the dependencies between them as a set of pairs,
 * and derives from both the order in which services are handled. Preferences and creation follow
 * that order; teardown follows it backwards. The order is worked out afresh on each call, so
 * factories and edges added or removed in between are taken into account.
 */
#include "components/keyed_service/core/dependency_manager.h"

#include <algorithm>
#include <map>

#include "base/check.h"
#include "components/keyed_service/core/keyed_service_base_factory.h"

DependencyManager::DependencyManager() = default;

DependencyManager::~DependencyManager() = default;

void DependencyManager::AddComponent(KeyedServiceBaseFactory* component) {
  CHECK(std::find(components_.begin(), components_.end(), component) ==
        components_.end())
      << "Keyed-service factory registered twice: " << component->name();
  components_.push_back(component);
}

void DependencyManager::RemoveComponent(KeyedServiceBaseFactory* component) {
  std::erase(components_, component);
  // Edges go at both ends. One left behind by a removed dependency would keep its dependent's
  // count above zero for good, and GetConstructionOrder() would report a cycle.
  std::erase_if(edges_, [component](const auto& edge) {
    return edge.first == component || edge.second == component;
  });
}

void DependencyManager::AddEdge(KeyedServiceBaseFactory* depended,
                                KeyedServiceBaseFactory* dependee) {
  CHECK_NE(depended, dependee) << dependee->name() << " depends on itself";
  // Being a set, `edges_` keeps a dependency declared twice as one edge, so it is counted once.
  edges_.insert({depended, dependee});
}

std::vector<KeyedServiceBaseFactory*> DependencyManager::GetConstructionOrder()
    const {
  // Kahn's algorithm; each round takes the earliest-registered factory whose
  // dependencies are all placed, so unrelated factories keep their order.
  std::map<KeyedServiceBaseFactory*, int> unplaced_dependencies;
  for (KeyedServiceBaseFactory* component : components_) {
    unplaced_dependencies[component] = 0;
  }
  for (const auto& [depended, dependee] : edges_) {
    ++unplaced_dependencies[dependee];
  }
  std::vector<KeyedServiceBaseFactory*> order;
  std::vector<bool> placed(components_.size(), false);
  while (order.size() < components_.size()) {
    // An index one past the end means that no factory is ready.
    size_t next = components_.size();
    for (size_t i = 0; i < components_.size(); ++i) {
      if (!placed[i] && unplaced_dependencies[components_[i]] == 0) {
        next = i;
        break;
      }
    }
    // With a and b depending on each other, both counts stay at 1 and neither can be placed. The
    // message names every factory still unplaced, which includes those that merely depend on a
    // member of the cycle.
    if (next == components_.size()) {
      std::string cycle;
      for (size_t i = 0; i < components_.size(); ++i) {
        if (!placed[i]) {
          cycle += std::string(cycle.empty() ? "" : ", ") +
                   components_[i]->name();
        }
      }
      CHECK(false) << "Keyed-service dependency cycle among: " << cycle;
    }
    placed[next] = true;
    order.push_back(components_[next]);
    // Each factory that was waiting for the one just placed has one dependency fewer, and at zero
    // it can be picked in a later round.
    for (const auto& [depended, dependee] : edges_) {
      if (depended == components_[next]) {
        --unplaced_dependencies[dependee];
      }
    }
  }
  return order;
}

void DependencyManager::RegisterPrefsForServices(
    user_prefs::PrefRegistrySyncable* registry) {
  for (KeyedServiceBaseFactory* factory : GetConstructionOrder()) {
    factory->RegisterPrefs(registry);
  }
}

void DependencyManager::CreateContextServices(void* context) {
  for (KeyedServiceBaseFactory* factory : GetConstructionOrder()) {
    if (factory->ServiceIsCreatedWithContext()) {
      factory->CreateServiceNow(context);
    }
  }
}

void DependencyManager::DestroyContextServices(void* context) {
  std::vector<KeyedServiceBaseFactory*> order = GetConstructionOrder();
  // Two full passes: every factory has had its shutdown call before the first is told to destroy,
  // so a service shutting down can still reach the ones it depends on.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    (*it)->ContextShutdown(context);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    (*it)->ContextDestroyed(context);
  }
}
