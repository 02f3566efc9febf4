// The filter source of one subscribed list: its downloaded "list_text.txt"
// for the additional engine, without scriptlet permission, and the list's
// header values reported back after each parse.
//
//   AdBlockSubscriptionFiltersProvider provider(
//       local_state, dir.AppendASCII("list_text.txt"),
//       base::BindRepeating(&OnMetadata));
//
// Threading: the UI thread; the file is read on the thread pool and the
// list parsed on the ad-block task runner. The metadata callback runs on
// the sequence that made the provider.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_FILTERS_PROVIDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_FILTERS_PROVIDER_H_

#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"
#include "components/pelva_palisar/browser/engine_handles.h"

class PrefService;

namespace pelva_palisar {

inline constexpr char kSubscriptionParseErrorLog[] =
    "Subscription list parsing failed: ";

class AdBlockSubscriptionFiltersProvider : public AdBlockFiltersProvider {
 public:
  using OnMetadataCallback =
      base::RepeatingCallback<void(const FilterListMetadataValue&)>;

  // `local_state` is not used.
  AdBlockSubscriptionFiltersProvider(PrefService* local_state,
                                     base::FilePath list_file,
                                     OnMetadataCallback on_metadata);
  ~AdBlockSubscriptionFiltersProvider() override;

  // A new download is in place: the engine reloads.
  using AdBlockFiltersProvider::NotifyObservers;

  // AdBlockFiltersProvider:
  void LoadFilterSet(FilterSetLoadedCallback callback) override;
  std::string GetNameForDebugging() override;

 private:
  void OnListRead(FilterSetLoadedCallback callback, std::string bytes);

  const base::FilePath list_file_;
  const OnMetadataCallback on_metadata_;
  base::WeakPtrFactory<AdBlockSubscriptionFiltersProvider> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_FILTERS_PROVIDER_H_
