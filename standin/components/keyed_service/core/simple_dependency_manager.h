// The dependency manager of the services keyed on SimpleFactoryKeys (profile
// keys). The key's owner asks it, as the key goes, to shut the key's
// services down and destroy them, dependents first.
//
//   SimpleDependencyManager::GetInstance()->DestroyKeyedServices(key);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_DEPENDENCY_MANAGER_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_DEPENDENCY_MANAGER_H_

#include "base/no_destructor.h"
#include "components/keyed_service/core/dependency_manager.h"

class SimpleFactoryKey;

class SimpleDependencyManager : public DependencyManager {
 public:
  static SimpleDependencyManager* GetInstance();

  void DestroyKeyedServices(SimpleFactoryKey* key);

 private:
  friend class base::NoDestructor<SimpleDependencyManager>;

  SimpleDependencyManager();
  ~SimpleDependencyManager() override;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_DEPENDENCY_MANAGER_H_
