/*
 * Gives the untyped dependency manager an interface in terms of browser contexts: each call passes
 * its argument on to the base class, which walks the factories in dependency order and sees the
 * context only as a `void*`.
 */
#include "components/keyed_service/content/browser_context_dependency_manager.h"

#include "content/public/browser/browser_context.h"

// static
BrowserContextDependencyManager*
BrowserContextDependencyManager::GetInstance() {
  // NoDestructor never destroys the instance, so the pointer stays valid until the process ends.
  static base::NoDestructor<BrowserContextDependencyManager> instance;
  return instance.get();
}

BrowserContextDependencyManager::BrowserContextDependencyManager() = default;

BrowserContextDependencyManager::~BrowserContextDependencyManager() = default;

void BrowserContextDependencyManager::RegisterProfilePrefsForServices(
    user_prefs::PrefRegistrySyncable* registry) {
  RegisterPrefsForServices(registry);
}

void BrowserContextDependencyManager::CreateBrowserContextServices(
    content::BrowserContext* context) {
  CreateContextServices(context);
}

void BrowserContextDependencyManager::DestroyBrowserContextServices(
    content::BrowserContext* context) {
  DestroyContextServices(context);
}
