// The dependency manager of the services keyed on browser contexts. A
// profile asks it, once its preferences exist, to build the services that
// start with it, and, as it goes, to shut them down and destroy them.
//
//   BrowserContextDependencyManager::GetInstance()
//       ->CreateBrowserContextServices(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_

#include "base/no_destructor.h"
#include "components/keyed_service/core/dependency_manager.h"

namespace content {
class BrowserContext;
}

class BrowserContextDependencyManager : public DependencyManager {
 public:
  static BrowserContextDependencyManager* GetInstance();

  // Declares every factory's profile preferences; the profile's registry
  // gets them before its file is read.
  void RegisterProfilePrefsForServices(
      user_prefs::PrefRegistrySyncable* registry);
  void CreateBrowserContextServices(content::BrowserContext* context);
  void DestroyBrowserContextServices(content::BrowserContext* context);

 private:
  friend class base::NoDestructor<BrowserContextDependencyManager>;

  BrowserContextDependencyManager();
  ~BrowserContextDependencyManager() override;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_
