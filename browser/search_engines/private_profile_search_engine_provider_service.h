// Gives a private profile the private-window engine: the choice stored in
// the parent profile, or, while the parent's default engine comes from an
// extension, that extension's engine. It follows the parent's engines and
// the parent's choice from the first initialization on.
//
//   // Built with the private profile by SearchEngineProviderServiceFactory.
//
// Threading: the UI thread. Copyable: no.

#ifndef BROWSER_SEARCH_ENGINES_PRIVATE_PROFILE_SEARCH_ENGINE_PROVIDER_SERVICE_H_
#define BROWSER_SEARCH_ENGINES_PRIVATE_PROFILE_SEARCH_ENGINE_PROVIDER_SERVICE_H_

#include "base/scoped_observation.h"
#include "browser/search_engines/private_window_search_engine_provider_service_base.h"
#include "components/prefs/pref_member.h"
#include "components/search_engines/template_url_service.h"
#include "components/search_engines/template_url_service_observer.h"

class PrivateProfileSearchEngineProviderService
    : public PrivateWindowSearchEngineProviderServiceBase,
      public TemplateURLServiceObserver {
 public:
  explicit PrivateProfileSearchEngineProviderService(Profile* otr_profile);
  ~PrivateProfileSearchEngineProviderService() override;

  // KeyedService:
  void Shutdown() override;

 private:
  // PrivateWindowSearchEngineProviderServiceBase:
  void InitializePrivateSearchEngine() override;

  // Every change of the parent's engines or default.
  virtual void OnDefaultEngineSourceChanged();

  // TemplateURLServiceObserver:
  void OnTemplateURLServiceChanged() override;

  // Marks whether the parent's default is an extension's and applies the
  // extension's engine or the private choice.
  void UpdatePrivateDefault();
  void OnPrivateSearchEngineGuidChanged();
  void ApplyPrivateSearchEngineChoice();
  void CopyExtensionSearchEngineToPrivateProfile();
  bool ParentDefaultIsExtensions() const;

  // Bound to the parent profile's GUID key.
  StringPrefMember private_search_provider_guid_;
  base::ScopedObservation<TemplateURLService, TemplateURLServiceObserver>
      observation_{this};
};

#endif  // BROWSER_SEARCH_ENGINES_PRIVATE_PROFILE_SEARCH_ENGINE_PROVIDER_SERVICE_H_
