// What the autocomplete providers ask of the browser: the profile's
// preferences, its bookmarks and its history.
//
//   PrefService* prefs = client->GetPrefs();
//
// Threading: the UI thread. What it returns lives as long as the client.

#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_CLIENT_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_CLIENT_H_

class PrefService;

namespace bookmarks {
class BookmarkModel;
}

namespace history {
class HistoryService;
}

class AutocompleteProviderClient {
 public:
  virtual ~AutocompleteProviderClient() = default;

  virtual PrefService* GetPrefs() const = 0;
  // Null when the profile has none.
  virtual bookmarks::BookmarkModel* GetBookmarkModel() = 0;
  // Null when the profile has none.
  virtual history::HistoryService* GetHistoryService() = 0;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_CLIENT_H_
