// The new tab page's tiles of a profile, in one of two modes: the most
// visited pages of the history database less the user's blocked addresses
// ("ntp.most_visited_blacklist"), or the user's own links, kept in profile
// preferences and edited one action at a time, the last of which can be
// undone. Until the user first edits them, the custom links are the history
// tiles of the moment (the list is "uninitialized").
//
//   MostVisitedSites sites(prefs, history);
//   sites.AddMostVisitedURLsObserver(this, /*max_num_sites=*/12);
//   sites.EnableCustomLinks(true);
//   sites.AddCustomLink(GURL("https://example.com/"), u"Example");
//
// Tiles reach the observer on the sequence that made the service: at once
// in custom-links mode, after the history database answers in history mode.
//
// Threading: the UI thread. `prefs` and `history` outlive the service;
// history may be null (then history mode has no tiles).

#ifndef STANDIN_COMPONENTS_NTP_TILES_MOST_VISITED_SITES_H_
#define STANDIN_COMPONENTS_NTP_TILES_MOST_VISITED_SITES_H_

#include <stddef.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "components/history/core/browser/history_types.h"
#include "url/gurl.h"

class PrefService;

namespace history {
class HistoryService;
}

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace ntp_tiles {

namespace prefs {
// Blocked history tiles: a dictionary keyed by the address's text.
inline constexpr char kNtpMostVisitedURLsBlocklist[] =
    "ntp.most_visited_blacklist";
// The custom links: a list of {"url", "title", "isMostVisited"}.
inline constexpr char kCustomLinksList[] = "custom_links.list";
// Whether the user has edited the custom links yet.
inline constexpr char kCustomLinksInitialized[] = "custom_links.initialized";
}  // namespace prefs

// Where a tile came from.
enum class TileSource {
  TOP_SITES = 0,
  CUSTOM_LINKS = 1,
};

// Where a tile's title came from.
enum class TileTitleSource {
  UNKNOWN = 0,
  // The page's own title.
  TITLE_TAG = 1,
  // The user typed it.
  INFERRED = 2,
};

enum class SectionType {
  PERSONALIZED = 0,
};

struct NTPTile {
  std::u16string title;
  GURL url;
  GURL favicon_url;
  TileSource source = TileSource::TOP_SITES;
  TileTitleSource title_source = TileTitleSource::UNKNOWN;
};
using NTPTilesVector = std::vector<NTPTile>;

class MostVisitedSites {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    // The tiles, by section; the personalized one always present.
    virtual void OnURLsAvailable(
        const std::map<SectionType, NTPTilesVector>& sections) = 0;
    virtual void OnIconMadeAvailable(const GURL& site_url) = 0;
  };

  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  MostVisitedSites(PrefService* prefs, history::HistoryService* history);
  MostVisitedSites(const MostVisitedSites&) = delete;
  MostVisitedSites& operator=(const MostVisitedSites&) = delete;
  ~MostVisitedSites();

  // One observer at a time, told of at most `max_num_sites` tiles; the
  // first tiles are built now. `observer` outlives its registration.
  // REQUIRES: no observer yet.
  void AddMostVisitedURLsObserver(Observer* observer, size_t max_num_sites);
  void RemoveMostVisitedURLsObserver(Observer* observer);

  // Rebuilds the tiles and tells the observer.
  void Refresh();

  // Each rebuilds the tiles when the value changes.
  void EnableCustomLinks(bool enable);
  bool IsCustomLinksEnabled() const { return custom_links_enabled_; }
  void SetShortcutsVisible(bool visible);
  bool IsShortcutsVisible() const { return shortcuts_visible_; }

  // The custom-link actions: each works in custom-links mode only, first
  // turns the current tiles into the list when it is uninitialized, and
  // gives false (changing nothing) when the link cannot be found, is taken
  // already, or the list is full.
  bool AddCustomLink(const GURL& url, const std::u16string& title);
  // An empty `new_url` keeps the address; an empty `new_title` the title.
  bool UpdateCustomLink(const GURL& url,
                        const GURL& new_url,
                        const std::u16string& new_title);
  // `new_pos` past the end moves the link last.
  bool ReorderCustomLink(const GURL& url, size_t new_pos);
  bool DeleteCustomLink(const GURL& url);
  // Puts back the list as it was before the last action; once.
  void UndoCustomLinkAction();
  // Drops the list: the tiles are history's again.
  void UninitializeCustomLinks();
  bool IsCustomLinksInitialized() const;
  size_t GetCustomLinkNum() const;

  // History mode's blocked addresses.
  void AddOrRemoveBlockedUrl(const GURL& url, bool add_url);
  void ClearBlockedUrls();

 private:
  struct CustomLink {
    GURL url;
    std::u16string title;
    // Taken over from the history tiles rather than typed.
    bool is_most_visited = false;
  };
  struct CustomLinksState {
    bool initialized = false;
    std::vector<CustomLink> links;
  };

  // The link to `url` in `links`, or its end.
  static std::vector<CustomLink>::iterator FindLink(
      std::vector<CustomLink>& links,
      const GURL& url);

  CustomLinksState ReadCustomLinks() const;
  void WriteCustomLinks(const CustomLinksState& state);
  // The state to change for the next action: the current list, made from
  // the history tiles when uninitialized. Remembers the current one for
  // undo once `Commit` is called.
  CustomLinksState BeginAction() const;
  void CommitAction(CustomLinksState next);

  bool IsBlocked(const GURL& url) const;
  void BuildCurrentTiles();
  void OnMostVisitedURLs(history::MostVisitedURLList urls);
  void NotifyObserver();

  const raw_ptr<PrefService> prefs_;
  const raw_ptr<history::HistoryService> history_;
  raw_ptr<Observer> observer_ = nullptr;
  size_t max_num_sites_ = 0;
  bool custom_links_enabled_ = false;
  bool shortcuts_visible_ = true;
  // The last history answer, less blocked and non-web addresses.
  NTPTilesVector history_tiles_;
  // The list before the last action, for one undo.
  std::optional<CustomLinksState> undo_state_;
  base::WeakPtrFactory<MostVisitedSites> weak_ptr_factory_{this};
};

}  // namespace ntp_tiles

#endif  // STANDIN_COMPONENTS_NTP_TILES_MOST_VISITED_SITES_H_
