// The part of a keyed-service factory that the dependency manager drives,
// whatever kind of context the factory serves: its name, its place in the
// dependency graph, its profile preferences, and building, shutting down and
// destroying the service of one context.
//
//   class MyFactory : public BrowserContextKeyedServiceFactory {
//     MyFactory() : BrowserContextKeyedServiceFactory("MyService", manager) {
//       DependsOn(OtherFactory::GetInstance());
//     }
//   };
//
// A factory registers itself with its manager on construction; factories are
// process-wide singletons that are never destroyed.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_BASE_FACTORY_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_BASE_FACTORY_H_

namespace user_prefs {
class PrefRegistrySyncable;
}

class DependencyManager;

class KeyedServiceBaseFactory {
 public:
  KeyedServiceBaseFactory(const KeyedServiceBaseFactory&) = delete;
  KeyedServiceBaseFactory& operator=(const KeyedServiceBaseFactory&) = delete;

  // The service name given at construction; outlives the factory.
  const char* name() const { return service_name_; }

  // Declares this factory's profile preferences into `registry`.
  void RegisterPrefs(user_prefs::PrefRegistrySyncable* registry) {
    RegisterProfilePrefs(registry);
  }

  // The dependency manager's calls, per context (an opaque key).
  virtual bool ServiceIsCreatedWithContext() const;
  virtual void CreateServiceNow(void* context) = 0;
  virtual void ContextShutdown(void* context) = 0;
  virtual void ContextDestroyed(void* context) = 0;

 protected:
  // `service_name` must outlive the factory (a literal). `manager` too.
  KeyedServiceBaseFactory(const char* service_name, DependencyManager* manager);
  virtual ~KeyedServiceBaseFactory();

  // This factory's services are built after, and shut down before, those of
  // `rhs`.
  void DependsOn(KeyedServiceBaseFactory* rhs);

  virtual void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

 private:
  DependencyManager* const dependency_manager_;
  const char* const service_name_;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_BASE_FACTORY_H_
