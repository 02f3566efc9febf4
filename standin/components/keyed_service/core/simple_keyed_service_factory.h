// The base of the factories of services keyed on SimpleFactoryKeys: one
// service per key that the factory chooses to serve, built on first request.
//
//   KeyedService* service = factory->GetServiceForKey(key, /*create=*/true);
//
// GetKeyToUse() decides which key a request is served for: by default an
// off-the-record key gets no service.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_KEYED_SERVICE_FACTORY_H_
#define STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_KEYED_SERVICE_FACTORY_H_

#include <memory>

#include "base/functional/callback.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/keyed_service/core/keyed_service_factory.h"

class SimpleDependencyManager;
class SimpleFactoryKey;

class SimpleKeyedServiceFactory : public KeyedServiceFactory {
 public:
  using TestingFactory = base::RepeatingCallback<std::unique_ptr<KeyedService>(
      SimpleFactoryKey* key)>;

  // The next build for `key` runs `factory` instead; a null result leaves
  // the key without a service.
  void SetTestingFactory(SimpleFactoryKey* key, TestingFactory factory);

 protected:
  SimpleKeyedServiceFactory(const char* name,
                            SimpleDependencyManager* manager);
  ~SimpleKeyedServiceFactory() override;

  // Null when the factory serves no key for `key`, or the build gave none.
  KeyedService* GetServiceForKey(SimpleFactoryKey* key, bool create);

  virtual SimpleFactoryKey* GetKeyToUse(SimpleFactoryKey* key) const;
  virtual std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      SimpleFactoryKey* key) const = 0;

 private:
  // KeyedServiceFactory:
  void* GetContextToUse(void* context) const final;
  std::unique_ptr<KeyedService> BuildServiceInstanceForContext(
      void* context) const final;
};

#endif  // STANDIN_COMPONENTS_KEYED_SERVICE_CORE_SIMPLE_KEYED_SERVICE_FACTORY_H_
