/*
 * Ties a private profile to two engine services, its own and its original profile's, and decides
 * when initialization starts. If the parent's engines are already loaded, the start is posted to
 * the current sequence; otherwise it waits for the parent's loaded callback. Both routes end in
 * the virtual InitializePrivateSearchEngine().
 */
#include "browser/search_engines/private_window_search_engine_provider_service_base.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "components/search_engines/template_url_service.h"

PrivateWindowSearchEngineProviderServiceBase::
    PrivateWindowSearchEngineProviderServiceBase(Profile* otr_profile)
    : otr_profile_(otr_profile),
      parent_service_(TemplateURLServiceFactory::GetForProfile(
          otr_profile->GetOriginalProfile())),
      private_service_(TemplateURLServiceFactory::GetForProfile(otr_profile)) {
  DCHECK(otr_profile_->IsOffTheRecord());
  CHECK(parent_service_);
  CHECK(private_service_);
  if (!parent_service_->loaded()) {
    // Unretained holds here because the subscription is a member: resetting or destroying it drops
    // the callback.
    loaded_subscription_ = parent_service_->RegisterOnLoadedCallback(
        base::BindOnce(&PrivateWindowSearchEngineProviderServiceBase::
                           OnParentServiceLoaded,
                       base::Unretained(this)));
    return;
  }
  // A posted task has no subscription to reset, so this route relies on the weak pointer instead.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&PrivateWindowSearchEngineProviderServiceBase::
                                    InitializePrivateSearchEngine,
                                weak_factory_.GetWeakPtr()));
}

PrivateWindowSearchEngineProviderServiceBase::
    ~PrivateWindowSearchEngineProviderServiceBase() = default;

void PrivateWindowSearchEngineProviderServiceBase::Shutdown() {
  // Keyed services are shut down before they are destroyed, so a load that finishes in between
  // finds no callback.
  loaded_subscription_ = {};
}

void PrivateWindowSearchEngineProviderServiceBase::OnParentServiceLoaded() {
  loaded_subscription_ = {};
  InitializePrivateSearchEngine();
}
