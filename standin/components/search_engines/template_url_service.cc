/*
 * Owns a profile's engines and tracks which one is the default, in two phases split by `loaded_`.
 * Before the load, lookups and the default are answered from a single engine built from the
 * default search manager's record. Load() posts OnLoaded(), which fills the list, picks the
 * default from it and drops that early engine. Later changes arrive from the manager through
 * OnDefaultSearchChange() and end in ApplyDefaultSearchChange(), which points the default at a
 * list entry. Observers hear nothing until the service is loaded.
 */
#include "components/search_engines/template_url_service.h"

#include <algorithm>
#include <utility>

#include "base/check_op.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/search_engines_pref_names.h"

TemplateURLService::TemplateURLService()
    : TemplateURLService(nullptr, nullptr) {}

// A null `resolver` is replaced by one for country -1, so `resolver_` can be dereferenced without
// a check. The manager receives the resolver's raw pointer, so `resolver_` must stay declared
// before `default_search_manager_`. Unretained is enough for the callback because the manager is a
// member and dies with the service.
TemplateURLService::TemplateURLService(
    PrefService* prefs,
    std::unique_ptr<TemplateURLPrepopulateDataResolver> resolver)
    : prefs_(prefs),
      resolver_(
          resolver ? std::move(resolver)
                   : std::make_unique<TemplateURLPrepopulateDataResolver>(prefs,
                                                                          -1)),
      default_search_manager_(
          prefs,
          resolver_.get(),
          base::BindRepeating(&TemplateURLService::OnDefaultSearchChange,
                              base::Unretained(this))) {
  ResetInitialDefault();
}

TemplateURLService::~TemplateURLService() = default;

// static
void TemplateURLService::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterStringPref(prefs::kDefaultSearchProviderGUID, "");
}

void TemplateURLService::Load() {
  // `load_started_` covers the time between posting the task and its run; without it a second call
  // would post a second OnLoaded().
  if (loaded_ || load_started_) {
    return;
  }
  load_started_ = true;
  // Storage answers later; callers must not rely on an inline load.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&TemplateURLService::OnLoaded,
                                weak_factory_.GetWeakPtr()));
}

base::CallbackListSubscription TemplateURLService::RegisterOnLoadedCallback(
    base::OnceClosure callback) {
  if (loaded_) {
    return {};
  }
  return on_loaded_callbacks_.Add(std::move(callback));
}

void TemplateURLService::AddObserver(TemplateURLServiceObserver* observer) {
  observers_.AddObserver(observer);
}

void TemplateURLService::RemoveObserver(TemplateURLServiceObserver* observer) {
  observers_.RemoveObserver(observer);
}

// The pointers are borrowed. They stay valid while the list grows, since the vector moves only the
// owning pointers, and die when their engine is removed.
TemplateURLService::TemplateURLVector TemplateURLService::GetTemplateURLs() {
  TemplateURLVector urls;
  for (const std::unique_ptr<TemplateURL>& url : template_urls_) {
    urls.push_back(url.get());
  }
  return urls;
}

// A pointer obtained before the load refers to the initial default, which OnLoaded() destroys, so
// callers must look the engine up again afterwards.
TemplateURL* TemplateURLService::GetTemplateURLForGUID(
    const std::string& sync_guid) {
  if (!loaded_) {
    return initial_default_search_provider_ &&
                   initial_default_search_provider_->sync_guid() == sync_guid
               ? initial_default_search_provider_.get()
               : nullptr;
  }
  for (const std::unique_ptr<TemplateURL>& url : template_urls_) {
    if (url->sync_guid() == sync_guid) {
      return url.get();
    }
  }
  return nullptr;
}

TemplateURL* TemplateURLService::GetTemplateURLForHost(
    std::string_view host) {
  const auto serves = [host](const TemplateURL& url) {
    const GURL search_url = url.GenerateSearchURL(std::u16string());
    return search_url.is_valid() && search_url.host() == host;
  };
  if (!loaded_) {
    return initial_default_search_provider_ &&
                   serves(*initial_default_search_provider_)
               ? initial_default_search_provider_.get()
               : nullptr;
  }
  for (const std::unique_ptr<TemplateURL>& url : template_urls_) {
    if (serves(*url)) {
      return url.get();
    }
  }
  return nullptr;
}

// `template_url` must not be null. When its GUID is already present, the engine passed in is
// destroyed and the list stays unchanged.
TemplateURL* TemplateURLService::Add(std::unique_ptr<TemplateURL> template_url,
                                     bool newly_adding) {
  if (std::any_of(template_urls_.begin(), template_urls_.end(),
                  [&](const std::unique_ptr<TemplateURL>& url) {
                    return url->sync_guid() == template_url->sync_guid();
                  })) {
    return nullptr;
  }
  // An engine that storage or sync already knew keeps its own id; a new one, or one without a
  // valid id, takes the next free id.
  if (newly_adding || template_url->data_.id == kInvalidTemplateURLID) {
    template_url->data_.id = next_id_;
  }
  // Keeps `next_id_` above the ids handed in here. With `next_id_` at 3, a stored engine with id
  // 10 raises it to 11, while one with id 2 leaves it at 3.
  next_id_ = std::max(next_id_, template_url->data_.id + 1);
  TemplateURL* added = template_url.get();
  template_urls_.push_back(std::move(template_url));
  if (added->type() == TemplateURL::NORMAL_CONTROLLED_BY_EXTENSION &&
      added->wants_to_be_default_engine()) {
    default_search_provider_ = added;
    default_search_provider_source_ = DefaultSearchManager::FROM_EXTENSION;
  }
  NotifyObservers();
  return added;
}

void TemplateURLService::RemoveExtensionControlledTURL(
    const std::string& extension_id,
    TemplateURL::Type type) {
  bool removed_default = false;
  std::erase_if(template_urls_, [&](const std::unique_ptr<TemplateURL>& url) {
    if (url->type() != type || url->GetExtensionId() != extension_id) {
      return false;
    }
    // Has to be noted before the engine is erased, while its address still identifies it.
    removed_default |= url.get() == default_search_provider_;
    return true;
  });
  if (removed_default) {
    // The old default has been freed, so the pointer is cleared before ApplyDefaultSearchChange()
    // compares it with the new one; a new engine could otherwise reuse the address and look
    // unchanged.
    default_search_provider_ = nullptr;
    DefaultSearchManager::Source source = DefaultSearchManager::FROM_FALLBACK;
    const TemplateURLData* data =
        default_search_manager_.GetDefaultSearchEngine(&source);
    ApplyDefaultSearchChange(data, source);
  }
  NotifyObservers();
}

void TemplateURLService::Remove(const TemplateURL* template_url) {
  DCHECK(template_url);
  DCHECK_EQ(template_url->type(), TemplateURL::NORMAL);
  // Nothing here picks a new default, so removing the current one would leave
  // `default_search_provider_` dangling.
  DCHECK_NE(template_url, default_search_provider_);
  std::erase_if(template_urls_,
                [template_url](const std::unique_ptr<TemplateURL>& url) {
                  return url.get() == template_url;
                });
  NotifyObservers();
}

const TemplateURL* TemplateURLService::GetDefaultSearchProvider() const {
  return loaded_ ? default_search_provider_
                 : initial_default_search_provider_.get();
}

void TemplateURLService::SetUserSelectedDefaultSearchProvider(
    TemplateURL* url,
    search_engines::ChoiceMadeLocation choice_location) {
  if (!url) {
    return;
  }
  // A copy, because storing the record can replace the initial default before the load, and `url`
  // may be that very engine.
  const TemplateURLData data = url->data();
  // The GUID key is written only if it was registered, and before the record, so it is already
  // current when the record's change is reported.
  if (prefs_ && prefs_->FindPreference(prefs::kDefaultSearchProviderGUID)) {
    prefs_->SetString(prefs::kDefaultSearchProviderGUID, data.sync_guid);
  }
  // The preference's change brings the record back through
  // OnDefaultSearchChange().
  default_search_manager_.SetUserSelectedDefaultSearchEngine(data);
}

bool TemplateURLService::CanMakeDefault(const TemplateURL* url) const {
  // A default from another source, such as FROM_EXTENSION, is not the user's to change.
  const bool user_may_choose =
      default_search_provider_source_ == DefaultSearchManager::FROM_USER ||
      default_search_provider_source_ == DefaultSearchManager::FROM_FALLBACK;
  // `url` is compared by address, so an engine of another service is not recognised as the default
  // even if its GUID is the same. The null check must come before the calls on `url`.
  return user_may_choose && url && url != GetDefaultSearchProvider() &&
         url->type() == TemplateURL::NORMAL && url->SupportsReplacement();
}

void TemplateURLService::Shutdown() {
  for (TemplateURLServiceObserver& observer : observers_) {
    observer.OnTemplateURLServiceShuttingDown();
  }
}

void TemplateURLService::OnLoaded() {
  for (std::unique_ptr<TemplateURLData>& data :
       resolver_->GetPrepopulatedEngines()) {
    // `loaded_` is still false, so these additions notify no observer. Of two engines with the
    // same GUID the first stays.
    Add(std::make_unique<TemplateURL>(*data), /*newly_adding=*/true);
  }
  DefaultSearchManager::Source source = DefaultSearchManager::FROM_FALLBACK;
  const TemplateURLData* data =
      default_search_manager_.GetDefaultSearchEngine(&source);
  // Set before the default is applied, so that observers notified by that step already see the
  // loaded list and default. The initial default goes only after this, when
  // GetDefaultSearchProvider() no longer returns it.
  loaded_ = true;
  ApplyDefaultSearchChange(data, source);
  initial_default_search_provider_.reset();
  on_loaded_callbacks_.Notify();
  NotifyObservers();
}

void TemplateURLService::OnDefaultSearchChange(
    const TemplateURLData* data,
    DefaultSearchManager::Source source) {
  if (!loaded_) {
    // Before the load `data` is not used: the initial default is rebuilt from what the manager now
    // reports.
    ResetInitialDefault();
    return;
  }
  ApplyDefaultSearchChange(data, source);
}

// `data` only selects an engine: a matching entry becomes the default with its own fields
// unchanged. Null `data` leaves no default.
void TemplateURLService::ApplyDefaultSearchChange(
    const TemplateURLData* data,
    DefaultSearchManager::Source source) {
  TemplateURL* previous = default_search_provider_;
  const DefaultSearchManager::Source previous_source =
      default_search_provider_source_;
  default_search_provider_source_ = source;
  default_search_provider_ = nullptr;
  if (data) {
    for (const std::unique_ptr<TemplateURL>& url : template_urls_) {
      // An extension's engine is matched by keyword, others by GUID or prepopulate id. A record
      // with id 501 and an unfamiliar GUID thus still finds the listed engine 501. The `> 0` test
      // keeps engines without such an id from matching one another on 0. The first match in list
      // order wins.
      const bool matches =
          source == DefaultSearchManager::FROM_EXTENSION
              ? url->type() == TemplateURL::NORMAL_CONTROLLED_BY_EXTENSION &&
                    url->wants_to_be_default_engine() &&
                    url->keyword() == data->keyword()
              : url->type() == TemplateURL::NORMAL &&
                    (url->sync_guid() == data->sync_guid ||
                     (data->prepopulate_id > 0 &&
                      url->prepopulate_id() == data->prepopulate_id));
      if (matches) {
        default_search_provider_ = url.get();
        break;
      }
    }
    if (!default_search_provider_) {
      // No entry fits, for instance when the engine was chosen in another service, so the record
      // joins the list under a new local id.
      auto url = std::make_unique<TemplateURL>(*data);
      url->data_.id = next_id_++;
      default_search_provider_ = url.get();
      template_urls_.push_back(std::move(url));
    }
  }
  // A changed source counts even with the same engine, since CanMakeDefault() depends on it.
  if (previous != default_search_provider_ ||
      previous_source != default_search_provider_source_) {
    NotifyObservers();
  }
}

// Destroys the previous initial default, so pointers to it handed out earlier become invalid.
void TemplateURLService::ResetInitialDefault() {
  DefaultSearchManager::Source source = DefaultSearchManager::FROM_FALLBACK;
  const TemplateURLData* data =
      default_search_manager_.GetDefaultSearchEngine(&source);
  initial_default_search_provider_ =
      data ? std::make_unique<TemplateURL>(*data) : nullptr;
  default_search_provider_source_ = source;
}

void TemplateURLService::NotifyObservers() {
  if (!loaded_) {
    return;
  }
  for (TemplateURLServiceObserver& observer : observers_) {
    observer.OnTemplateURLServiceChanged();
  }
}
