// The new tab page's tiles of top sites: the profile's most-visited service
// turned into one dictionary for the page ("most-visited-info-changed"),
// and the page's edits of the tiles mapped onto the service. In history
// mode a removed tile is blocked (and its removal can be undone); in
// custom-links mode the edits change the user's own links. Only web
// addresses (http, https) become links.
//
//   web_ui->AddMessageHandler(std::make_unique<TopSitesMessageHandler>(p));
//
// Threading: the UI thread. The profile outlives the handler.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_TOP_SITES_MESSAGE_HANDLER_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_TOP_SITES_MESSAGE_HANDLER_H_

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "base/memory/raw_ptr.h"
#include "base/values.h"
#include "components/ntp_tiles/most_visited_sites.h"
#include "content/public/browser/web_ui_message_handler.h"
#include "url/gurl.h"

class Profile;

inline constexpr char kUpdateMostVisitedInfoMessage[] = "updateMostVisitedInfo";
inline constexpr char kDeleteMostVisitedTileMessage[] = "deleteMostVisitedTile";
inline constexpr char kReorderMostVisitedTileMessage[] =
    "reorderMostVisitedTile";
inline constexpr char kRestoreMostVisitedDefaultsMessage[] =
    "restoreMostVisitedDefaults";
inline constexpr char kUndoMostVisitedTileActionMessage[] =
    "undoMostVisitedTileAction";
inline constexpr char kSetMostVisitedSettingsMessage[] =
    "setMostVisitedSettings";
inline constexpr char kAddNewTopSiteMessage[] = "addNewTopSite";
inline constexpr char kEditTopSiteMessage[] = "editTopSite";
inline constexpr char kMostVisitedInfoChangedEvent[] =
    "most-visited-info-changed";

// The tiles the page shows at most.
inline constexpr size_t kTopSitesMaxTiles = 12;

class TopSitesMessageHandler
    : public content::WebUIMessageHandler,
      public ntp_tiles::MostVisitedSites::Observer {
 public:
  explicit TopSitesMessageHandler(Profile* profile);
  TopSitesMessageHandler(const TopSitesMessageHandler&) = delete;
  TopSitesMessageHandler& operator=(const TopSitesMessageHandler&) = delete;
  ~TopSitesMessageHandler() override;

  // A text as the user typed it, as a link: kept when it parses, else with
  // "https://" in front; no value unless the result is an http or https
  // address.
  static std::optional<GURL> FixLinkURL(std::string_view text);

  // content::WebUIMessageHandler:
  void RegisterMessages() override;
  void OnJavascriptAllowed() override {}
  void OnJavascriptDisallowed() override {}

  // ntp_tiles::MostVisitedSites::Observer:
  void OnURLsAvailable(
      const std::map<ntp_tiles::SectionType, ntp_tiles::NTPTilesVector>&
          sections) override;
  void OnIconMadeAvailable(const GURL& site_url) override {}

 private:
  void HandleUpdateMostVisitedInfo(const base::Value::List& args);
  void HandleDeleteMostVisitedTile(const base::Value::List& args);
  void HandleReorderMostVisitedTile(const base::Value::List& args);
  void HandleRestoreMostVisitedDefaults(const base::Value::List& args);
  void HandleUndoMostVisitedTileAction(const base::Value::List& args);
  void HandleSetMostVisitedSettings(const base::Value::List& args);
  void HandleAddNewTopSite(const base::Value::List& args);
  void HandleEditTopSite(const base::Value::List& args);

  // Turns custom-links mode on (and stores it) when it is off.
  void EnsureCustomLinksMode();

  const raw_ptr<Profile> profile_;
  // Null when the profile has none: then every message does nothing.
  std::unique_ptr<ntp_tiles::MostVisitedSites> most_visited_sites_;
  // What the last removal in history mode blocked, for its undo.
  GURL last_blocked_url_;
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_TOP_SITES_MESSAGE_HANDLER_H_
