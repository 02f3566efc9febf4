// The part of a private profile's engine service that waits for the parent
// profile's engines: once they are loaded, InitializePrivateSearchEngine()
// runs, never inline from the constructor, so that a subclass is fully
// built first, and never after the service is gone.
//
//   class MyService : public PrivateWindowSearchEngineProviderServiceBase {
//     void InitializePrivateSearchEngine() override;
//   };
//
// Threading: the UI thread. Copyable: no.

#ifndef BROWSER_SEARCH_ENGINES_PRIVATE_WINDOW_SEARCH_ENGINE_PROVIDER_SERVICE_BASE_H_
#define BROWSER_SEARCH_ENGINES_PRIVATE_WINDOW_SEARCH_ENGINE_PROVIDER_SERVICE_BASE_H_

#include "base/callback_list.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "components/keyed_service/core/keyed_service.h"

class Profile;
class TemplateURLService;

class PrivateWindowSearchEngineProviderServiceBase : public KeyedService {
 public:
  // REQUIRES: `otr_profile` is off the record; it and its original outlive
  // the service.
  explicit PrivateWindowSearchEngineProviderServiceBase(Profile* otr_profile);
  PrivateWindowSearchEngineProviderServiceBase(
      const PrivateWindowSearchEngineProviderServiceBase&) = delete;
  PrivateWindowSearchEngineProviderServiceBase& operator=(
      const PrivateWindowSearchEngineProviderServiceBase&) = delete;
  ~PrivateWindowSearchEngineProviderServiceBase() override;

  // KeyedService:
  void Shutdown() override;

 protected:
  virtual void InitializePrivateSearchEngine() {}

  const raw_ptr<Profile> otr_profile_;
  // The parent profile's engines and the private profile's own.
  const raw_ptr<TemplateURLService> parent_service_;
  const raw_ptr<TemplateURLService> private_service_;

 private:
  void OnParentServiceLoaded();

  // Held until the parent's engines are loaded.
  base::CallbackListSubscription loaded_subscription_;
  base::WeakPtrFactory<PrivateWindowSearchEngineProviderServiceBase>
      weak_factory_{this};
};

#endif  // BROWSER_SEARCH_ENGINES_PRIVATE_WINDOW_SEARCH_ENGINE_PROVIDER_SERVICE_BASE_H_
