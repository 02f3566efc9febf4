// A profile's search engines and its default engine. The engines are read
// from storage after Load(): the service is not loaded until then, and
// callers that need the engines wait for the loaded callbacks. Before the
// load, the default engine (and a lookup by its GUID) is the initial
// default that the stored preferences name.
//
//   if (!service->loaded()) {
//     subscription_ = service->RegisterOnLoadedCallback(
//         base::BindOnce(&Waiter::OnLoaded, weak_factory_.GetWeakPtr()));
//     service->Load();
//   }
//   service->SetUserSelectedDefaultSearchProvider(url);
//
// Load() finishes in a task posted to the current sequence, never inline.
// The stand-in keeps no engine storage: a load gives the prepopulated
// engines of the profile's country, to which Add() adds for this run.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback_list.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/search_engines/default_search_manager.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/search_engines/template_url_service_observer.h"

class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace search_engines {
// Where the user chose a default engine.
enum class ChoiceMadeLocation {
  kChoiceScreen,
  kSearchSettings,
  kSearchEngineSettings,
  kOther,
};
}  // namespace search_engines

class TemplateURLService : public KeyedService {
 public:
  using TemplateURLVector = std::vector<TemplateURL*>;

  // No preferences: no stored default and no prepopulated engines.
  TemplateURLService();
  // `prefs` outlives the service.
  TemplateURLService(
      PrefService* prefs,
      std::unique_ptr<TemplateURLPrepopulateDataResolver> resolver);
  TemplateURLService(const TemplateURLService&) = delete;
  TemplateURLService& operator=(const TemplateURLService&) = delete;
  ~TemplateURLService() override;

  // The default engine's GUID key; the stored record's key is the
  // platform's profile registration's (DefaultSearchManager's).
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // Starts reading the engines; later calls, and calls once loaded, do
  // nothing.
  void Load();
  bool loaded() const { return loaded_; }

  // `callback` runs once, when the load finishes; not at all when the
  // service is already loaded or the subscription is dropped first.
  [[nodiscard]] base::CallbackListSubscription RegisterOnLoadedCallback(
      base::OnceClosure callback);

  // For tests: marks the service loaded (or not) at once, running no
  // callback.
  void set_loaded(bool value) { loaded_ = value; }

  void AddObserver(TemplateURLServiceObserver* observer);
  void RemoveObserver(TemplateURLServiceObserver* observer);

  // The engines, in the order they were added. Empty before the load.
  TemplateURLVector GetTemplateURLs();
  // The engine with `sync_guid`, or null. Before the load it finds the
  // initial default engine only.
  TemplateURL* GetTemplateURLForGUID(const std::string& sync_guid);
  // The first engine whose search URL is on `host`, or null. Before the load
  // it finds the initial default engine only.
  TemplateURL* GetTemplateURLForHost(std::string_view host);

  // Takes `template_url` in, gives it a local id and returns it; null when
  // an engine with its GUID is there already. `newly_adding` is false when
  // storage or sync hands in an engine it already had. An extension's engine
  // that wants to be the default becomes the default (source
  // FROM_EXTENSION), as the extension's preference would make it.
  TemplateURL* Add(std::unique_ptr<TemplateURL> template_url,
                   bool newly_adding = true);
  // Removes every engine of `extension_id` of `type`; when the default was
  // one of them, the stored or fallback default applies again.
  void RemoveExtensionControlledTURL(const std::string& extension_id,
                                     TemplateURL::Type type);
  // Removes a normal engine the user or a site added.
  // REQUIRES: `template_url` is a normal engine here, not the default.
  void Remove(const TemplateURL* template_url);

  // Null when there is none. Before the load, the initial default.
  const TemplateURL* GetDefaultSearchProvider() const;
  DefaultSearchManager::Source default_search_provider_source() const {
    return default_search_provider_source_;
  }
  // Stores `url`'s record as the user's default; `url` may belong to
  // another service (the engine of the same GUID is found or added here).
  void SetUserSelectedDefaultSearchProvider(
      TemplateURL* url,
      search_engines::ChoiceMadeLocation choice_location =
          search_engines::ChoiceMadeLocation::kOther);
  // Whether the user may make `url` the default: the default is the user's
  // or the fallback, and `url` is a normal engine, not the default, whose
  // URL takes search terms.
  bool CanMakeDefault(const TemplateURL* url) const;

  const TemplateURLPrepopulateDataResolver& prepopulate_data_resolver() const {
    return *resolver_;
  }

  // KeyedService:
  void Shutdown() override;

 private:
  void OnLoaded();
  void OnDefaultSearchChange(const TemplateURLData* data,
                             DefaultSearchManager::Source source);
  // Makes `data` the default after the load: the engine of its GUID (or of
  // its prepopulate id, or the extension's matching engine), else a new one.
  void ApplyDefaultSearchChange(const TemplateURLData* data,
                                DefaultSearchManager::Source source);
  void ResetInitialDefault();
  void NotifyObservers();

  PrefService* const prefs_ = nullptr;
  std::unique_ptr<TemplateURLPrepopulateDataResolver> resolver_;
  DefaultSearchManager default_search_manager_;
  std::vector<std::unique_ptr<TemplateURL>> template_urls_;
  int64_t next_id_ = 1;
  // Before the load: the engine the preferences name.
  std::unique_ptr<TemplateURL> initial_default_search_provider_;
  // After the load: an engine of `template_urls_`, or null.
  TemplateURL* default_search_provider_ = nullptr;
  DefaultSearchManager::Source default_search_provider_source_ =
      DefaultSearchManager::FROM_FALLBACK;
  bool load_started_ = false;
  bool loaded_ = false;
  base::OnceClosureList on_loaded_callbacks_;
  base::ObserverList<TemplateURLServiceObserver> observers_;
  base::WeakPtrFactory<TemplateURLService> weak_factory_{this};
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
