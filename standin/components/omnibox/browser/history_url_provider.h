// Suggests addresses from the history that begin with the typed text, in
// two passes: at once, the typed text itself as an address and the typed
// addresses held in memory; then, when its flag allows it and the input
// wants more than the immediate answer, a pass over the whole URL table on
// the history runner, whose matches join the first ones.
//
//   HistoryURLProvider provider(client, base::BindRepeating(&OnUpdate));
//   provider.Start(AutocompleteInput(u"news.ex"), false);
//   provider.done();  // false while the database pass runs
//
// The embedder may set the step that gives the database pass's flag before
// each pass, once at start-up; without it the flag is set.
//
// Threading: the UI thread. `client` outlives the provider; a database pass
// still running when the provider goes is dropped.

#ifndef COMPONENTS_OMNIBOX_BROWSER_HISTORY_URL_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_HISTORY_URL_PROVIDER_H_

#include <vector>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "components/omnibox/browser/autocomplete_provider.h"
#include "url/gurl.h"

class AutocompleteProviderClient;

class HistoryURLProvider : public AutocompleteProvider {
 public:
  using DatabasePassStep = bool (*)(const AutocompleteProviderClient& client);
  static void SetEmbedderDatabasePassStep(DatabasePassStep step);

  // `on_update` runs when the database pass added its matches.
  HistoryURLProvider(AutocompleteProviderClient* client,
                     base::RepeatingClosure on_update);
  ~HistoryURLProvider() override;

  void Start(const AutocompleteInput& input, bool minimal_changes) override;

  // Whether no database pass is pending.
  bool done() const { return done_; }

 private:
  void AddMatch(const GURL& url, AutocompleteMatchType::Type type);
  void OnDatabasePass(std::vector<GURL> urls);

  AutocompleteProviderClient* const client_;
  const base::RepeatingClosure on_update_;
  // Whether the pass over the whole URL table may run.
  bool search_url_database_ = true;
  bool done_ = true;
  base::WeakPtrFactory<HistoryURLProvider> weak_factory_{this};
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_HISTORY_URL_PROVIDER_H_
