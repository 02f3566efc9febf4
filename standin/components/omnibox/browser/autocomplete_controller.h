// Runs the address bar's providers over what the user typed and collects
// their matches, in provider order.
//
//   AutocompleteController controller(std::move(providers));
//   controller.Start(AutocompleteInput(u"news"));
//   controller.result();
//
// Threading: the UI thread.

#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CONTROLLER_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CONTROLLER_H_

#include <memory>
#include <vector>

#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/autocomplete_provider.h"

class AutocompleteProviderClient;

class AutocompleteController {
 public:
  // The address bar's providers over `provider_client`: bookmarks, history
  // (quick, URL, shortcuts), searches and, on an empty bar, recent searches.
  // REQUIRES: `provider_client` is not null.
  explicit AutocompleteController(
      std::unique_ptr<AutocompleteProviderClient> provider_client);
  explicit AutocompleteController(
      std::vector<std::unique_ptr<AutocompleteProvider>> providers);
  AutocompleteController(const AutocompleteController&) = delete;
  AutocompleteController& operator=(const AutocompleteController&) = delete;
  ~AutocompleteController();

  // A pass of every provider over `input`.
  void Start(const AutocompleteInput& input);

  // The providers' matches, collected again whenever a provider's later
  // pass adds some.
  const std::vector<AutocompleteMatch>& result() const { return result_; }
  // Passes started so far.
  int passes() const { return passes_; }

 private:
  void CollectMatches();

  // Declared first, so it outlives the providers, which hold it.
  std::unique_ptr<AutocompleteProviderClient> provider_client_;
  std::vector<std::unique_ptr<AutocompleteProvider>> providers_;
  AutocompleteInput last_input_;
  std::vector<AutocompleteMatch> result_;
  int passes_ = 0;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CONTROLLER_H_
