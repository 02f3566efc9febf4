// What the address bar's providers ask of a profile: its preferences, its
// bookmarks and its history.
//
//   auto client = std::make_unique<ChromeAutocompleteProviderClient>(profile);
//
// Threading: the UI thread. The profile outlives the client.

#ifndef STANDIN_CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_PROVIDER_CLIENT_H_
#define STANDIN_CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_PROVIDER_CLIENT_H_

#include "base/memory/raw_ptr.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

class Profile;

class ChromeAutocompleteProviderClient : public AutocompleteProviderClient {
 public:
  explicit ChromeAutocompleteProviderClient(Profile* profile);
  ChromeAutocompleteProviderClient(const ChromeAutocompleteProviderClient&) =
      delete;
  ChromeAutocompleteProviderClient& operator=(
      const ChromeAutocompleteProviderClient&) = delete;
  ~ChromeAutocompleteProviderClient() override;

  // AutocompleteProviderClient:
  PrefService* GetPrefs() const override;
  bookmarks::BookmarkModel* GetBookmarkModel() override;
  history::HistoryService* GetHistoryService() override;

 private:
  const raw_ptr<Profile> profile_;
};

#endif  // STANDIN_CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_PROVIDER_CLIENT_H_
