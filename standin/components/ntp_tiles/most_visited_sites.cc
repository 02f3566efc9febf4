/*
 * Builds the tile list and hands it to the single observer. Changes end in BuildCurrentTiles(),
 * which notifies at once from the preferences when custom links are enabled and initialized, and
 * otherwise queries history and notifies from OnMostVisitedURLs(). Link edits share one pattern:
 * BeginAction() gives a copy, the method alters it, and CommitAction() keeps the old list for undo
 * and writes the new one, so a refused edit merely drops its copy. The links and blocked addresses
 * live in preferences; the history tiles and the undo state are in memory only.
 */
#include "components/ntp_tiles/most_visited_sites.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/values.h"
#include "components/history/core/browser/history_service.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace ntp_tiles {

namespace {

// Links a user may keep; one more addition fails.
constexpr size_t kMaxNumCustomLinks = 12;

// These names are part of the stored preferences. Renaming either of the first two makes
// ReadCustomLinks() skip links saved earlier; renaming the third makes them all read as typed by
// the user.
constexpr char kUrlKey[] = "url";
constexpr char kTitleKey[] = "title";
constexpr char kIsMostVisitedKey[] = "isMostVisited";

}  // namespace

// static
void MostVisitedSites::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterDictionaryPref(prefs::kNtpMostVisitedURLsBlocklist);
  registry->RegisterListPref(prefs::kCustomLinksList);
  registry->RegisterBooleanPref(prefs::kCustomLinksInitialized, false);
}

MostVisitedSites::MostVisitedSites(PrefService* prefs,
                                   history::HistoryService* history)
    : prefs_(prefs), history_(history) {
  CHECK(prefs_);
}

MostVisitedSites::~MostVisitedSites() = default;

void MostVisitedSites::AddMostVisitedURLsObserver(Observer* observer,
                                                  size_t max_num_sites) {
  CHECK(!observer_);
  observer_ = observer;
  max_num_sites_ = max_num_sites;
  BuildCurrentTiles();
}

void MostVisitedSites::RemoveMostVisitedURLsObserver(Observer* observer) {
  if (observer_ == observer) {
    observer_ = nullptr;
    // Cancels history answers still on their way, so an observer added later is not told of tiles
    // requested for this one.
    weak_ptr_factory_.InvalidateWeakPtrs();
  }
}

void MostVisitedSites::Refresh() {
  BuildCurrentTiles();
}

void MostVisitedSites::EnableCustomLinks(bool enable) {
  if (custom_links_enabled_ == enable) {
    return;
  }
  custom_links_enabled_ = enable;
  BuildCurrentTiles();
}

void MostVisitedSites::SetShortcutsVisible(bool visible) {
  if (shortcuts_visible_ == visible) {
    return;
  }
  shortcuts_visible_ = visible;
  // The flag filters no tiles here; the rebuild prompts the observer, which can ask
  // IsShortcutsVisible().
  BuildCurrentTiles();
}

bool MostVisitedSites::AddCustomLink(const GURL& url,
                                     const std::u16string& title) {
  if (!custom_links_enabled_ || !url.is_valid()) {
    return false;
  }
  CustomLinksState next = BeginAction();
  // Eleven links leave room for one more, twelve do not. Links just seeded from the history tiles
  // count too, so the very first addition can be refused, and the list then stays uninitialized.
  if (next.links.size() >= kMaxNumCustomLinks ||
      FindLink(next.links, url) != next.links.end()) {
    return false;
  }
  next.links.push_back({url, title, /*is_most_visited=*/false});
  CommitAction(std::move(next));
  return true;
}

bool MostVisitedSites::UpdateCustomLink(const GURL& url,
                                        const GURL& new_url,
                                        const std::u16string& new_title) {
  if (!custom_links_enabled_ || (new_url.is_empty() && new_title.empty()) ||
      (!new_url.is_empty() && !new_url.is_valid())) {
    return false;
  }
  CustomLinksState next = BeginAction();
  auto link = FindLink(next.links, url);
  if (link == next.links.end()) {
    return false;
  }
  // An unchanged address skips the duplicate check, because the link would find itself.
  if (!new_url.is_empty() && new_url != url) {
    if (FindLink(next.links, new_url) != next.links.end()) {
      return false;
    }
    link->url = new_url;
  }
  if (!new_title.empty()) {
    link->title = new_title;
  }
  // Any accepted edit, even of the title alone, makes the link the user's own, and
  // NotifyObserver() then reports it as CUSTOM_LINKS.
  link->is_most_visited = false;
  CommitAction(std::move(next));
  return true;
}

bool MostVisitedSites::ReorderCustomLink(const GURL& url, size_t new_pos) {
  if (!custom_links_enabled_) {
    return false;
  }
  CustomLinksState next = BeginAction();
  auto link = FindLink(next.links, url);
  if (link == next.links.end()) {
    return false;
  }
  const size_t from = static_cast<size_t>(link - next.links.begin());
  // The link was found, so the size is at least 1 and the subtraction cannot wrap. With four
  // links, a `new_pos` of 9 becomes 3.
  const size_t to = std::min(new_pos, next.links.size() - 1);
  if (from == to) {
    return false;
  }
  // Moved out first, since the erase invalidates `link`. `to` is the final index, counted without
  // the moved link: taking A from A, B, C, D to 2 leaves B, C, D, and inserting at 2 gives B, C,
  // A, D.
  CustomLink moved = std::move(*link);
  next.links.erase(link);
  next.links.insert(next.links.begin() + static_cast<ptrdiff_t>(to),
                    std::move(moved));
  CommitAction(std::move(next));
  return true;
}

bool MostVisitedSites::DeleteCustomLink(const GURL& url) {
  if (!custom_links_enabled_) {
    return false;
  }
  CustomLinksState next = BeginAction();
  auto link = FindLink(next.links, url);
  if (link == next.links.end()) {
    return false;
  }
  next.links.erase(link);
  CommitAction(std::move(next));
  return true;
}

void MostVisitedSites::UndoCustomLinkAction() {
  if (!custom_links_enabled_ || !undo_state_) {
    return;
  }
  // Written directly, because CommitAction() would save the undone list as a new undo state. The
  // saved state includes the initialized flag, so undoing the very first edit returns the tiles to
  // history.
  WriteCustomLinks(*undo_state_);
  undo_state_.reset();
  BuildCurrentTiles();
}

void MostVisitedSites::UninitializeCustomLinks() {
  // Cleared as well, so a later undo cannot bring the dropped list back.
  undo_state_.reset();
  WriteCustomLinks(CustomLinksState());
  BuildCurrentTiles();
}

bool MostVisitedSites::IsCustomLinksInitialized() const {
  return prefs_->GetBoolean(prefs::kCustomLinksInitialized);
}

size_t MostVisitedSites::GetCustomLinkNum() const {
  return ReadCustomLinks().links.size();
}

void MostVisitedSites::AddOrRemoveBlockedUrl(const GURL& url, bool add_url) {
  if (!url.is_valid()) {
    return;
  }
  {
    // The inner scope ends the update before the rebuild reads the preference.
    ScopedDictPrefUpdate update(prefs_, prefs::kNtpMostVisitedURLsBlocklist);
    if (add_url) {
      // Only the key counts: IsBlocked() tests for its presence, so the value stays empty.
      update->Set(url.spec(), base::Value());
    } else {
      update->Remove(url.spec());
    }
  }
  BuildCurrentTiles();
}

void MostVisitedSites::ClearBlockedUrls() {
  prefs_->SetDict(prefs::kNtpMostVisitedURLsBlocklist, base::Value::Dict());
  BuildCurrentTiles();
}

// static
std::vector<MostVisitedSites::CustomLink>::iterator MostVisitedSites::FindLink(
    std::vector<CustomLink>& links,
    const GURL& url) {
  return std::find_if(links.begin(), links.end(),
                      [&](const CustomLink& link) { return link.url == url; });
}

MostVisitedSites::CustomLinksState MostVisitedSites::ReadCustomLinks() const {
  CustomLinksState state;
  state.initialized = prefs_->GetBoolean(prefs::kCustomLinksInitialized);
  // Without the flag the list reads as empty, whatever the list preference holds.
  if (!state.initialized) {
    return state;
  }
  for (const base::Value& entry : prefs_->GetList(prefs::kCustomLinksList)) {
    const base::Value::Dict* dict = entry.GetIfDict();
    const std::string* url = dict ? dict->FindString(kUrlKey) : nullptr;
    const std::string* title = dict ? dict->FindString(kTitleKey) : nullptr;
    if (!url || !title || !GURL(*url).is_valid()) {
      continue;  // a damaged entry loses only itself
    }
    state.links.push_back(
        {GURL(*url), base::UTF8ToUTF16(*title),
         dict->FindBool(kIsMostVisitedKey).value_or(false)});
  }
  return state;
}

void MostVisitedSites::WriteCustomLinks(const CustomLinksState& state) {
  base::Value::List list;
  for (const CustomLink& link : state.links) {
    base::Value::Dict entry;
    entry.Set(kUrlKey, link.url.spec());
    entry.Set(kTitleKey, base::UTF16ToUTF8(link.title));
    entry.Set(kIsMostVisitedKey, link.is_most_visited);
    list.Append(std::move(entry));
  }
  prefs_->SetList(prefs::kCustomLinksList, std::move(list));
  // Set after the list, so the links are already in place when the flag turns true.
  prefs_->SetBoolean(prefs::kCustomLinksInitialized, state.initialized);
}

MostVisitedSites::CustomLinksState MostVisitedSites::BeginAction() const {
  CustomLinksState state = ReadCustomLinks();
  if (!state.initialized) {
    // Set in the copy only; the preference changes at CommitAction(). The seed is the last history
    // answer, so it is empty when none has arrived.
    state.initialized = true;
    for (const NTPTile& tile : history_tiles_) {
      if (state.links.size() == kMaxNumCustomLinks) {
        break;
      }
      state.links.push_back({tile.url, tile.title, /*is_most_visited=*/true});
    }
  }
  return state;
}

void MostVisitedSites::CommitAction(CustomLinksState next) {
  // Read before the write replaces it. On a first edit this is the uninitialized state, not the
  // seeded list that `next` started from.
  undo_state_ = ReadCustomLinks();
  WriteCustomLinks(next);
  BuildCurrentTiles();
}

bool MostVisitedSites::IsBlocked(const GURL& url) const {
  // Compares the whole address text, so blocking one page leaves the other pages of its site.
  return prefs_->GetDict(prefs::kNtpMostVisitedURLsBlocklist)
      .contains(url.spec());
}

void MostVisitedSites::BuildCurrentTiles() {
  if (!observer_) {
    return;
  }
  if (custom_links_enabled_ && IsCustomLinksInitialized()) {
    NotifyObserver();
    return;
  }
  if (!history_) {
    history_tiles_.clear();
    NotifyObserver();
    return;
  }
  // Blocked pages are dropped after the answer: ask for as many more.
  const size_t blocked =
      prefs_->GetDict(prefs::kNtpMostVisitedURLsBlocklist).size();
  // For 12 tiles and 3 blocked addresses this asks for 15, so 12 can remain even if all 3 come
  // back. The weak pointer drops the answer if the service is gone by then.
  history_->QueryMostVisitedURLs(
      static_cast<int>(max_num_sites_ + blocked),
      base::BindOnce(&MostVisitedSites::OnMostVisitedURLs,
                     weak_ptr_factory_.GetWeakPtr()));
}

void MostVisitedSites::OnMostVisitedURLs(history::MostVisitedURLList urls) {
  history_tiles_.clear();
  for (history::MostVisitedURL& page : urls) {
    if (history_tiles_.size() == max_num_sites_) {
      break;
    }
    if (!page.url.SchemeIsHTTPOrHTTPS() || IsBlocked(page.url)) {
      continue;
    }
    NTPTile tile;
    // Decided before the title is moved away, as a moved-from string no longer tells whether there
    // was one.
    tile.title_source = page.title.empty() ? TileTitleSource::UNKNOWN
                                           : TileTitleSource::TITLE_TAG;
    tile.title = std::move(page.title);
    tile.url = std::move(page.url);
    tile.source = TileSource::TOP_SITES;
    history_tiles_.push_back(std::move(tile));
  }
  // The mode may have changed since the query; NotifyObserver() picks the tiles by the current
  // one.
  NotifyObserver();
}

void MostVisitedSites::NotifyObserver() {
  if (!observer_) {
    return;
  }
  NTPTilesVector tiles;
  if (custom_links_enabled_ && IsCustomLinksInitialized()) {
    // The loop keeps the whole temporary state alive, and it is a private copy, so titles and
    // addresses can be moved out of it.
    for (CustomLink& link : ReadCustomLinks().links) {
      if (tiles.size() == max_num_sites_) {
        break;
      }
      NTPTile tile;
      tile.title = std::move(link.title);
      tile.url = std::move(link.url);
      tile.source = link.is_most_visited ? TileSource::TOP_SITES
                                         : TileSource::CUSTOM_LINKS;
      tile.title_source = link.is_most_visited ? TileTitleSource::TITLE_TAG
                                               : TileTitleSource::INFERRED;
      tiles.push_back(std::move(tile));
    }
  } else {
    // Copied rather than moved, because BeginAction() may still seed the custom links from these
    // tiles.
    tiles = history_tiles_;
  }
  std::map<SectionType, NTPTilesVector> sections;
  sections.emplace(SectionType::PERSONALIZED, std::move(tiles));
  observer_->OnURLsAvailable(sections);
}

}  // namespace ntp_tiles
