// The graph of keyed-service factories of one kind of context: which
// factory's services depend on which. A context's services are built in an
// order where every service comes after those it depends on, whatever the
// order in which the factories came to exist, and shut down and destroyed in
// the reverse order. A dependency cycle is a programming error and CHECKs
// when an order is first asked for.
//
// Among factories with no dependency between them, the order of
// registration holds, so start-up is the same from one run to the next.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CORE_DEPENDENCY_MANAGER_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CORE_DEPENDENCY_MANAGER_H_

#include <set>
#include <utility>
#include <vector>

namespace user_prefs {
class PrefRegistrySyncable;
}

class KeyedServiceBaseFactory;

class DependencyManager {
 public:
  DependencyManager(const DependencyManager&) = delete;
  DependencyManager& operator=(const DependencyManager&) = delete;

  void AddComponent(KeyedServiceBaseFactory* component);
  void RemoveComponent(KeyedServiceBaseFactory* component);
  // `dependee`'s services are built after those of `depended`.
  void AddEdge(KeyedServiceBaseFactory* depended,
               KeyedServiceBaseFactory* dependee);

  // Every factory, dependencies first. CHECKs on a cycle.
  std::vector<KeyedServiceBaseFactory*> GetConstructionOrder() const;

 protected:
  DependencyManager();
  virtual ~DependencyManager();

  // Every factory's profile preferences, in construction order.
  void RegisterPrefsForServices(user_prefs::PrefRegistrySyncable* registry);
  // Builds the services that start with a context, dependencies first.
  void CreateContextServices(void* context);
  // Shuts down every service of the context, then destroys them, both in
  // reverse construction order.
  void DestroyContextServices(void* context);

 private:
  std::vector<KeyedServiceBaseFactory*> components_;
  std::set<std::pair<KeyedServiceBaseFactory*, KeyedServiceBaseFactory*>>
      edges_;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CORE_DEPENDENCY_MANAGER_H_
