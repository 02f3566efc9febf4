// Where a profile's default search engine comes from: the record stored in
// "default_search_provider_data.template_url_data" (written by the user's
// choice, an extension or policy), else the prepopulated fallback engine.
//
//   DefaultSearchManager manager(prefs, resolver, on_change);
//   DefaultSearchManager::Source source;
//   const TemplateURLData* data = manager.GetDefaultSearchEngine(&source);
//
// `on_change` runs whenever the stored record changes. The embedder may
// widen what counts as an extension's record (SetEmbedderExtensionRule()).
// This stand-in's preferences have no extension layer, so the stored
// record is never extension-controlled by the preferences themselves.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_DEFAULT_SEARCH_MANAGER_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_DEFAULT_SEARCH_MANAGER_H_

#include <memory>

#include "base/functional/callback.h"
#include "base/values.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/search_engines/template_url_data.h"

class PrefService;
class TemplateURLPrepopulateDataResolver;

namespace user_prefs {
class PrefRegistrySyncable;
}

class DefaultSearchManager {
 public:
  // Where the default engine came from; the values are stored and reported.
  enum Source {
    FROM_FALLBACK = 0,
    FROM_USER = 1,
    FROM_EXTENSION = 2,
    FROM_POLICY = 3,
    FROM_POLICY_RECOMMENDED = 4,
  };

  // The dictionary of the stored default engine.
  static constexpr char kDefaultSearchProviderDataPrefName[] =
      "default_search_provider_data.template_url_data";
  // Set by policy: no default engine at all.
  static constexpr char kDisabledByPolicy[] = "disabled_by_policy";

  // Given whether the stored record is extension-controlled, whether it is
  // taken as an extension's; `prefs` is the profile's.
  using ExtensionRule = bool (*)(const PrefService& prefs,
                                 bool controlled_by_extension);
  static void SetEmbedderExtensionRule(ExtensionRule rule);

  using ObserverCallback =
      base::RepeatingCallback<void(const TemplateURLData*, Source)>;

  // `prefs` (may be null: no stored record) and `resolver` outlive the
  // manager.
  DefaultSearchManager(PrefService* prefs,
                       const TemplateURLPrepopulateDataResolver* resolver,
                       ObserverCallback change_observer);
  DefaultSearchManager(const DefaultSearchManager&) = delete;
  DefaultSearchManager& operator=(const DefaultSearchManager&) = delete;
  ~DefaultSearchManager();

  // The stored record's key; the platform's profile registration calls it
  // (tests of the service without a profile too).
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // The stored record read by the platform's rules:
  // - an empty dictionary is none;
  // - a policy dictionary with "disabled_by_policy" true is none (source
  //   FROM_POLICY / FROM_POLICY_RECOMMENDED);
  // - one that does not parse is none;
  // - otherwise the extension's record when the embedder's rule says so, or
  //   the user's, merged with the prepopulated engine of its id.
  // `*source` is set whenever a record or a policy decision is returned.
  static std::unique_ptr<TemplateURLData> LoadFromPrefValue(
      const base::Value::Dict& dict,
      bool controlled_by_extension,
      bool controlled_by_policy,
      const PrefService* prefs,
      const TemplateURLPrepopulateDataResolver* resolver,
      Source* source,
      bool* disabled_by_policy);

  // The current default engine, or null when there is none.
  const TemplateURLData* GetDefaultSearchEngine(Source* source) const;
  // The fallback engine alone.
  const TemplateURLData* GetFallbackSearchEngine() const {
    return fallback_.get();
  }

  // Stores `data` as the user's choice.
  void SetUserSelectedDefaultSearchEngine(const TemplateURLData& data);

 private:
  void LoadDefaultSearchEngineFromPrefs();
  void OnDefaultSearchPrefChanged();

  PrefService* const prefs_;
  const TemplateURLPrepopulateDataResolver* const resolver_;
  const ObserverCallback change_observer_;
  PrefChangeRegistrar pref_change_registrar_;
  std::unique_ptr<TemplateURLData> fallback_;
  std::unique_ptr<TemplateURLData> stored_;
  Source stored_source_ = FROM_USER;
  bool disabled_by_policy_ = false;
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_DEFAULT_SEARCH_MANAGER_H_
