/*
 * Keeps a private window's default search engine in step with its parent profile. A change in the
 * parent's search service runs UpdatePrivateDefault, which either copies the parent's extension
 * engine or applies the stored private choice. A change of the stored GUID only applies that
 * choice, and gives way to an extension. InitializePrivateSearchEngine makes the first update and
 * starts the observation.
 */
#include "browser/search_engines/private_profile_search_engine_provider_service.h"

#include <memory>
#include <string>

#include "base/functional/bind.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/profiles/profile.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/default_search_manager.h"
#include "components/search_engines/search_engines_pref_names.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data_util.h"

PrivateProfileSearchEngineProviderService::
    PrivateProfileSearchEngineProviderService(Profile* otr_profile)
    : PrivateWindowSearchEngineProviderServiceBase(otr_profile) {
  private_search_provider_guid_.Init(
      kSyncedDefaultPrivateSearchProviderGUID,
      otr_profile_->GetOriginalProfile()->GetPrefs(),
      base::BindRepeating(&PrivateProfileSearchEngineProviderService::
                              OnPrivateSearchEngineGuidChanged,
                          base::Unretained(this)));
}

PrivateProfileSearchEngineProviderService::
    ~PrivateProfileSearchEngineProviderService() {
  private_search_provider_guid_.Destroy();
}

void PrivateProfileSearchEngineProviderService::Shutdown() {
  PrivateWindowSearchEngineProviderServiceBase::Shutdown();
  // Ended at shutdown and not left to the destructor, so no change from the parent arrives after
  // the base has shut down.
  observation_.Reset();
}

void PrivateProfileSearchEngineProviderService::
    InitializePrivateSearchEngine() {
  UpdatePrivateDefault();
  // Lets this method run more than once: a scoped observation must not be started while it is
  // already observing.
  if (!observation_.IsObserving()) {
    observation_.Observe(parent_service_);
  }
}

void PrivateProfileSearchEngineProviderService::OnDefaultEngineSourceChanged() {
  UpdatePrivateDefault();
}

void PrivateProfileSearchEngineProviderService::OnTemplateURLServiceChanged() {
  // The notice does not say what changed, so the whole decision is made again.
  OnDefaultEngineSourceChanged();
}

void PrivateProfileSearchEngineProviderService::UpdatePrivateDefault() {
  const bool from_extension = ParentDefaultIsExtensions();
  // Written on each update, false included, so the flag falls back once the extension loses
  // control of the parent's default.
  otr_profile_->GetPrefs()->SetBoolean(kDefaultSearchProviderByExtension,
                                       from_extension);
  if (from_extension) {
    CopyExtensionSearchEngineToPrivateProfile();
  } else {
    ApplyPrivateSearchEngineChoice();
  }
}

void PrivateProfileSearchEngineProviderService::
    OnPrivateSearchEngineGuidChanged() {
  // The extension's engine stays while it controls the parent's default.
  if (ParentDefaultIsExtensions()) {
    return;
  }
  ApplyPrivateSearchEngineChoice();
}

void PrivateProfileSearchEngineProviderService::
    ApplyPrivateSearchEngineChoice() {
  const std::string& guid = private_search_provider_guid_.GetValue();
  // A GUID the parent does not know leaves the private default as it was.
  if (TemplateURL* url = parent_service_->GetTemplateURLForGUID(guid)) {
    private_service_->SetUserSelectedDefaultSearchProvider(url);
  }
}

void PrivateProfileSearchEngineProviderService::
    CopyExtensionSearchEngineToPrivateProfile() {
  const TemplateURL* extension_url =
      parent_service_->GetDefaultSearchProvider();
  if (!extension_url) {
    return;
  }
  TemplateURLData data = extension_url->data();
  // The id was given by the parent's service; cleared, it lets the private service assign its own.
  data.id = kInvalidTemplateURLID;
  bool present = false;
  // Updates can repeat for the same extension. Matching on type and extension id keeps its engine
  // from being added twice.
  for (const TemplateURL* url : private_service_->GetTemplateURLs()) {
    if (url->type() == extension_url->type() &&
        url->GetExtensionId() == extension_url->GetExtensionId()) {
      present = true;
      break;
    }
  }
  if (!present) {
    private_service_->Add(std::make_unique<TemplateURL>(
        data, extension_url->type(), extension_url->GetExtensionId(),
        GetExtensionLastUpdateTime(
            otr_profile_->GetOriginalProfile()->GetPrefs(),
            extension_url->GetExtensionId()),
        /*wants_to_be_default_engine=*/true));
  }
  PrefService* prefs = otr_profile_->GetPrefs();
  // Written even when the engine was already present, since another engine may have been the
  // default in between. Both keys are filled from the same copy, so they name the same engine.
  prefs->SetString(prefs::kDefaultSearchProviderGUID, data.sync_guid);
  prefs->SetDict(DefaultSearchManager::kDefaultSearchProviderDataPrefName,
                 TemplateURLDataToDictionary(data));
}

bool PrivateProfileSearchEngineProviderService::ParentDefaultIsExtensions()
    const {
  // Asks for the source and not the engine's type, because what counts is who controls the
  // default.
  return parent_service_->default_search_provider_source() ==
         DefaultSearchManager::FROM_EXTENSION;
}
