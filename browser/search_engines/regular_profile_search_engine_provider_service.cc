/*
 * Connects a regular profile's choice of private engine to two helpers. A change of the GUID key
 * runs SetDefaultPrivateSearchProvider(), while UpdateDefaultPrivateSearchProvider() runs from the
 * constructor if the engines are loaded and otherwise from the loaded callback. Shutdown() ends
 * both routes.
 */
#include "browser/search_engines/regular_profile_search_engine_provider_service.h"

#include "base/functional/bind.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "components/search_engines/template_url_service.h"

RegularProfileSearchEngineProviderService::
    RegularProfileSearchEngineProviderService(Profile* profile)
    : profile_(profile) {
  // Watching starts before the update below, so a GUID written to the prefs during that update
  // runs this callback too.
  private_search_provider_guid_.Init(
      kSyncedDefaultPrivateSearchProviderGUID, profile_->GetPrefs(),
      base::BindRepeating(&SetDefaultPrivateSearchProvider, profile_));
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile_);
  if (service->loaded()) {
    UpdateDefaultPrivateSearchProvider(profile_);
    return;
  }
  loaded_subscription_ = service->RegisterOnLoadedCallback(base::BindOnce(
      &RegularProfileSearchEngineProviderService::OnTemplateURLServiceLoaded,
      base::Unretained(this)));
}

RegularProfileSearchEngineProviderService::
    ~RegularProfileSearchEngineProviderService() = default;

void RegularProfileSearchEngineProviderService::Shutdown() {
  // Dropping the subscription is what makes the Unretained pointer in the loaded callback sound.
  loaded_subscription_ = {};
  private_search_provider_guid_.Destroy();
}

void RegularProfileSearchEngineProviderService::OnTemplateURLServiceLoaded() {
  loaded_subscription_ = {};
  UpdateDefaultPrivateSearchProvider(profile_);
}
