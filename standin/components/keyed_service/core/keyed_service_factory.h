// The storage shared by the factories of every kind of context: one service
// per served context, built on first request (or with the context), shut
// down and destroyed with it, and a testing build per context. The context
// is opaque here; the kind-specific bases (browser contexts, profile keys)
// type it.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_FACTORY_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_FACTORY_H_

#include <map>
#include <memory>
#include <set>

#include "base/functional/callback.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/keyed_service/core/keyed_service_base_factory.h"

class KeyedServiceFactory : public KeyedServiceBaseFactory {
 public:
  // KeyedServiceBaseFactory:
  void CreateServiceNow(void* context) override;
  void ContextShutdown(void* context) override;
  void ContextDestroyed(void* context) override;

 protected:
  using TestingFactory =
      base::RepeatingCallback<std::unique_ptr<KeyedService>(void* context)>;

  KeyedServiceFactory(const char* name, DependencyManager* manager);
  ~KeyedServiceFactory() override;

  // The next build for `context` runs `factory` instead; a null factory, or
  // a null result, leaves the context without a service. A service built
  // before is shut down and replaced.
  void SetTestingFactory(void* context, TestingFactory factory);

  // The service of the context that GetContextToUse() picks; built when
  // absent and `create`. Null when no context serves `context`, or the build
  // gave none.
  KeyedService* GetServiceForContext(void* context, bool create);

  // The context whose service serves `context`, or null for none.
  virtual void* GetContextToUse(void* context) const = 0;
  virtual std::unique_ptr<KeyedService> BuildServiceInstanceForContext(
      void* context) const = 0;

 private:
  std::map<void*, std::unique_ptr<KeyedService>> services_;
  // Contexts whose build ran and gave no service, so it is not asked again.
  std::set<void*> null_services_;
  std::map<void*, TestingFactory> testing_factories_;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_FACTORY_H_
