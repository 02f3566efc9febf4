// Keeps a regular profile's private-window engine record current: once the
// profile's engines are loaded it reconciles the choice with them, and each
// new choice (the GUID key changes) stores that engine's record.
//
//   // Built with the profile by SearchEngineProviderServiceFactory.
//
// Threading: the UI thread. Copyable: no.

#ifndef BROWSER_SEARCH_ENGINES_REGULAR_PROFILE_SEARCH_ENGINE_PROVIDER_SERVICE_H_
#define BROWSER_SEARCH_ENGINES_REGULAR_PROFILE_SEARCH_ENGINE_PROVIDER_SERVICE_H_

#include "base/callback_list.h"
#include "base/memory/raw_ptr.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/prefs/pref_member.h"

class Profile;

class RegularProfileSearchEngineProviderService : public KeyedService {
 public:
  // `profile` outlives the service.
  explicit RegularProfileSearchEngineProviderService(Profile* profile);
  RegularProfileSearchEngineProviderService(
      const RegularProfileSearchEngineProviderService&) = delete;
  RegularProfileSearchEngineProviderService& operator=(
      const RegularProfileSearchEngineProviderService&) = delete;
  ~RegularProfileSearchEngineProviderService() override;

  // KeyedService:
  void Shutdown() override;

 private:
  void OnTemplateURLServiceLoaded();

  const raw_ptr<Profile> profile_;
  StringPrefMember private_search_provider_guid_;
  // Held only while the engines are not loaded.
  base::CallbackListSubscription loaded_subscription_;
};

#endif  // BROWSER_SEARCH_ENGINES_REGULAR_PROFILE_SEARCH_ENGINE_PROVIDER_SERVICE_H_
