/*
 * Feeds the page's tiles from the profile's MostVisitedSites and applies the page's edits to that
 * service. Tiles arrive in OnURLsAvailable, which sends the page the whole state as one event.
 * Messages pass through a shared wrapper that checks for the service and allows JavaScript before
 * calling a handler, so updates that come before the page's first message are dropped. The
 * handlers send no reply, and most of them choose between two sets of service calls by asking
 * whether custom links are on.
 */
#include "browser/ui/webui/new_tab_page/top_sites_message_handler.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/i18n/rtl.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/ntp_tiles/chrome_most_visited_sites_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_ui.h"

namespace {

constexpr char kInvalidInput[] = "Invalid input";

// Whether there are at least as many arguments as `types` and each has its
// type; logs when not.
bool CheckArgs(const base::Value::List& args,
               std::initializer_list<base::Value::Type> types) {
  // Tested first so that the indexing below stays in range. Surplus arguments are accepted: ["a",
  // 3, true] passes for STRING, INTEGER, while ["a"] does not.
  if (args.size() < types.size()) {
    LOG(ERROR) << kInvalidInput;
    return false;
  }
  size_t i = 0;
  for (base::Value::Type type : types) {
    // The match is exact, with no conversion: 2.5 is a DOUBLE and fails where an INTEGER is
    // wanted. Callers can then use GetString(), GetInt() or GetBool(), which crash on another
    // type.
    if (args[i++].type() != type) {
      LOG(ERROR) << kInvalidInput;
      return false;
    }
  }
  return true;
}

base::Value::Dict TileDictionary(const ntp_tiles::NTPTile& tile, int id) {
  base::Value::Dict dict;
  // Without a title the address stands in, marked left to right as URLs are read. A real title
  // takes the direction of its first strongly directional character, so a Hebrew one is laid out
  // right to left.
  if (tile.title.empty()) {
    dict.Set("title", tile.url.spec());
    dict.Set("title_direction", base::i18n::LEFT_TO_RIGHT);
  } else {
    dict.Set("title", base::UTF16ToUTF8(tile.title));
    dict.Set("title_direction",
             base::i18n::GetFirstStrongCharacterDirection(tile.title));
  }
  dict.Set("id", id);
  dict.Set("url", tile.url.spec());
  dict.Set("favicon", tile.favicon_url.spec());
  // Enums cross as plain numbers, so the page's script depends on their numeric values.
  dict.Set("source", static_cast<int>(tile.source));
  dict.Set("title_source", static_cast<int>(tile.title_source));
  return dict;
}

}  // namespace

TopSitesMessageHandler::TopSitesMessageHandler(Profile* profile)
    : profile_(profile),
      most_visited_sites_(
          ChromeMostVisitedSitesFactory::NewForProfile(profile)) {
  // With no service there is nothing to observe, and the members that use it are guarded by the
  // same test here, in the destructor and in the message wrapper.
  if (!most_visited_sites_) {
    return;
  }
  PrefService* prefs = profile_->GetPrefs();
  // Both stored settings are applied before the observer is added, so that the first tiles it
  // hears of already follow them.
  most_visited_sites_->EnableCustomLinks(
      prefs->GetBoolean(prefs::kNtpCustomLinksVisible));
  most_visited_sites_->SetShortcutsVisible(
      prefs->GetBoolean(prefs::kNtpShortcutsVisible));
  most_visited_sites_->AddMostVisitedURLsObserver(this, kTopSitesMaxTiles);
}

TopSitesMessageHandler::~TopSitesMessageHandler() {
  // The service holds a plain pointer to this object, which has to be taken back before the
  // members are destroyed.
  if (most_visited_sites_) {
    most_visited_sites_->RemoveMostVisitedURLsObserver(this);
  }
}

// static
std::optional<GURL> TopSitesMessageHandler::FixLinkURL(std::string_view text) {
  GURL url(text);
  if (!url.is_valid()) {
    url = GURL("https://" + std::string(text));
  }
  // A tile opens from a privileged page: "javascript:", "file:" or
  // "chrome:" links would run or open there.
  if (!url.is_valid() || !url.SchemeIsHTTPOrHTTPS()) {
    return std::nullopt;
  }
  return url;
}

void TopSitesMessageHandler::RegisterMessages() {
  using Handle = void (TopSitesMessageHandler::*)(const base::Value::List&);
  // Pairs each message with its method, so that the checks in the wrapper below are written once
  // for all of them.
  static constexpr struct {
    const char* message;
    Handle handle;
  } kMessages[] = {
      {kUpdateMostVisitedInfoMessage,
       &TopSitesMessageHandler::HandleUpdateMostVisitedInfo},
      {kDeleteMostVisitedTileMessage,
       &TopSitesMessageHandler::HandleDeleteMostVisitedTile},
      {kReorderMostVisitedTileMessage,
       &TopSitesMessageHandler::HandleReorderMostVisitedTile},
      {kRestoreMostVisitedDefaultsMessage,
       &TopSitesMessageHandler::HandleRestoreMostVisitedDefaults},
      {kUndoMostVisitedTileActionMessage,
       &TopSitesMessageHandler::HandleUndoMostVisitedTileAction},
      {kSetMostVisitedSettingsMessage,
       &TopSitesMessageHandler::HandleSetMostVisitedSettings},
      {kAddNewTopSiteMessage, &TopSitesMessageHandler::HandleAddNewTopSite},
      {kEditTopSiteMessage, &TopSitesMessageHandler::HandleEditTopSite},
  };
  for (const auto& entry : kMessages) {
    // The unretained pointer holds because the WebUI owns both its message handlers and these
    // callbacks.
    web_ui()->RegisterMessageCallback(
        entry.message,
        base::BindRepeating(
            [](TopSitesMessageHandler* handler, Handle handle,
               const base::Value::List& args) {
              // The Handle methods use the service without testing it, and rely on this check.
              if (!handler->most_visited_sites_) {
                return;
              }
              // Comes before the handler runs, so that an update the service sends during the call
              // already passes the test in OnURLsAvailable.
              handler->AllowJavascript();
              (handler->*handle)(args);
            },
            base::Unretained(this), entry.handle));
  }
}

void TopSitesMessageHandler::OnURLsAvailable(
    const std::map<ntp_tiles::SectionType, ntp_tiles::NTPTilesVector>&
        sections) {
  // FireWebUIListener() must not be called while JavaScript is disallowed; it would fail a CHECK.
  if (!IsJavascriptAllowed()) {
    return;
  }
  base::Value::List tiles;
  // Other sections are ignored. When this one is missing the event still goes out with an empty
  // list, so the page learns the current modes.
  auto personalized = sections.find(ntp_tiles::SectionType::PERSONALIZED);
  if (personalized != sections.end()) {
    // Ids are positions within this one update: three tiles get 1, 2 and 3, and a tile's id can
    // change with the next update.
    int id = 1;
    for (const ntp_tiles::NTPTile& tile : personalized->second) {
      tiles.Append(TileDictionary(tile, id++));
    }
  }
  base::Value::Dict info;
  info.Set("tiles", std::move(tiles));
  // Taken from the service and not from the preferences, so the page sees the state the tiles were
  // made under.
  info.Set("custom_links_enabled", most_visited_sites_->IsCustomLinksEnabled());
  info.Set("visible", most_visited_sites_->IsShortcutsVisible());
  info.Set("custom_links_num",
           static_cast<int>(most_visited_sites_->GetCustomLinkNum()));
  FireWebUIListener(kMostVisitedInfoChangedEvent, std::move(info));
}

void TopSitesMessageHandler::HandleUpdateMostVisitedInfo(
    const base::Value::List& args) {
  // Nothing is returned to the page; refreshed tiles reach it through OnURLsAvailable.
  most_visited_sites_->Refresh();
}

void TopSitesMessageHandler::HandleDeleteMostVisitedTile(
    const base::Value::List& args) {
  if (!CheckArgs(args, {base::Value::Type::STRING})) {
    return;
  }
  const GURL url(args[0].GetString());
  if (!url.is_valid()) {
    return;
  }
  // last_blocked_url_ stays as it is in this mode, as the service keeps its own undo for links.
  if (most_visited_sites_->IsCustomLinksEnabled()) {
    most_visited_sites_->DeleteCustomLink(url);
    return;
  }
  most_visited_sites_->AddOrRemoveBlockedUrl(url, /*add_url=*/true);
  // One address is remembered. After blocking A and then B, undo brings back B only.
  last_blocked_url_ = url;
}

void TopSitesMessageHandler::HandleReorderMostVisitedTile(
    const base::Value::List& args) {
  // History tiles have no user order to change, so the message is ignored in that mode.
  // CheckArgs() comes first and guards the reads below.
  if (!CheckArgs(args,
                 {base::Value::Type::STRING, base::Value::Type::INTEGER}) ||
      !most_visited_sites_->IsCustomLinksEnabled()) {
    return;
  }
  const GURL url(args[0].GetString());
  const int new_pos = args[1].GetInt();
  // A negative position has to go before the cast: -1 as size_t would be the largest value there
  // is.
  if (!url.is_valid() || new_pos < 0) {
    return;
  }
  most_visited_sites_->ReorderCustomLink(url, static_cast<size_t>(new_pos));
}

void TopSitesMessageHandler::HandleRestoreMostVisitedDefaults(
    const base::Value::List& args) {
  // Each mode has its own defaults: dropping the user's links in one, unblocking all removed tiles
  // in the other.
  if (most_visited_sites_->IsCustomLinksEnabled()) {
    most_visited_sites_->UninitializeCustomLinks();
    return;
  }
  most_visited_sites_->ClearBlockedUrls();
}

void TopSitesMessageHandler::HandleUndoMostVisitedTileAction(
    const base::Value::List& args) {
  if (most_visited_sites_->IsCustomLinksEnabled()) {
    most_visited_sites_->UndoCustomLinkAction();
    return;
  }
  // A valid address doubles as the sign that there is something to undo. Clearing it afterwards
  // makes a second undo do nothing.
  if (last_blocked_url_.is_valid()) {
    most_visited_sites_->AddOrRemoveBlockedUrl(last_blocked_url_,
                                               /*add_url=*/false);
    last_blocked_url_ = GURL();
  }
}

void TopSitesMessageHandler::HandleSetMostVisitedSettings(
    const base::Value::List& args) {
  if (!CheckArgs(args,
                 {base::Value::Type::BOOLEAN, base::Value::Type::BOOLEAN})) {
    return;
  }
  // The page sends the links mode first and visibility second.
  const bool custom_links = args[0].GetBool();
  const bool visible = args[1].GetBool();
  PrefService* prefs = profile_->GetPrefs();
  // Each setting is written only when it differs. With both stored as true, [true, false] hides
  // the tiles and leaves the links mode alone.
  if (visible != prefs->GetBoolean(prefs::kNtpShortcutsVisible)) {
    prefs->SetBoolean(prefs::kNtpShortcutsVisible, visible);
    // From the stored value: a managed preference keeps its own.
    most_visited_sites_->SetShortcutsVisible(
        prefs->GetBoolean(prefs::kNtpShortcutsVisible));
  }
  if (custom_links != prefs->GetBoolean(prefs::kNtpCustomLinksVisible)) {
    prefs->SetBoolean(prefs::kNtpCustomLinksVisible, custom_links);
    // Passes the value read back after the write, for the same reason as above.
    most_visited_sites_->EnableCustomLinks(
        prefs->GetBoolean(prefs::kNtpCustomLinksVisible));
  }
}

void TopSitesMessageHandler::HandleAddNewTopSite(
    const base::Value::List& args) {
  if (!CheckArgs(args,
                 {base::Value::Type::STRING, base::Value::Type::STRING})) {
    return;
  }
  // Checked before the mode changes, so that a refused address does not switch the user from
  // history to custom links.
  std::optional<GURL> url = FixLinkURL(args[0].GetString());
  if (!url) {
    return;
  }
  EnsureCustomLinksMode();
  // An empty title is passed on as it is, whereas HandleEditTopSite puts an address in its place.
  most_visited_sites_->AddCustomLink(*url,
                                     base::UTF8ToUTF16(args[1].GetString()));
}

void TopSitesMessageHandler::HandleEditTopSite(const base::Value::List& args) {
  if (!CheckArgs(args, {base::Value::Type::STRING, base::Value::Type::STRING,
                        base::Value::Type::STRING})) {
    return;
  }
  // The arguments are the tile's present address, its new address and its title. The first
  // identifies the tile, so it is used as sent and not completed by FixLinkURL().
  const GURL url(args[0].GetString());
  if (!url.is_valid()) {
    return;
  }
  // Stays empty when the page sends no new address, which stands for "unchanged" in the rest of
  // the method.
  GURL new_url;
  if (!args[1].GetString().empty()) {
    std::optional<GURL> fixed = FixLinkURL(args[1].GetString());
    // A new address that cannot be used cancels the whole edit, the title included.
    if (!fixed) {
      return;
    }
    new_url = std::move(*fixed);
  }
  std::string title = args[2].GetString();
  // A link always gets some title: the new address if one was given, else the present one.
  if (title.empty()) {
    title = new_url.is_empty() ? url.spec() : new_url.spec();
  }
  // Follows the last early return on bad input, so a rejected edit leaves the mode alone.
  EnsureCustomLinksMode();
  const std::u16string title16 = base::UTF8ToUTF16(title);
  if (most_visited_sites_->UpdateCustomLink(url, new_url, title16)) {
    return;
  }
  // Not a custom link yet: it becomes one, if it is a web address.
  const GURL& link = new_url.is_empty() ? url : new_url;
  // Matters for `url`, which has only been tested for being valid; a new address has already
  // passed the same test in FixLinkURL().
  if (link.SchemeIsHTTPOrHTTPS()) {
    most_visited_sites_->AddCustomLink(link, title16);
  }
}

// Adding and editing a tile both depend on this, since their changes apply to the user's links.
// Storing the mode as well lets the next handler of the profile start in it, as the constructor
// reads the same preference.
void TopSitesMessageHandler::EnsureCustomLinksMode() {
  if (most_visited_sites_->IsCustomLinksEnabled()) {
    return;
  }
  profile_->GetPrefs()->SetBoolean(prefs::kNtpCustomLinksVisible, true);
  most_visited_sites_->EnableCustomLinks(true);
}
