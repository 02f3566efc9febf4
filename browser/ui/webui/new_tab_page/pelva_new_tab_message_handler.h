// The new tab page's messages ("chrome://newtab"): the page's settings, the
// privacy statistics, the private-window properties and the wallpaper, read
// from the profile's preferences at each request, and single page settings
// written straight into them. While the page may run script, changes of the
// preferences it shows are pushed as "stats-updated",
// "private-tab-data-updated" and "preferences-changed".
//
//   web_ui->AddMessageHandler(PelvaNewTabMessageHandler::Create(profile));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_MESSAGE_HANDLER_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_MESSAGE_HANDLER_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "components/prefs/pref_change_registrar.h"
#include "content/public/browser/web_ui_message_handler.h"

class PrefService;
class Profile;

inline constexpr char kGetNewTabPagePreferencesMessage[] =
    "getNewTabPagePreferences";
inline constexpr char kGetNewTabPageStatsMessage[] = "getNewTabPageStats";
inline constexpr char kGetNewTabPagePrivatePropertiesMessage[] =
    "getNewTabPagePrivateProperties";
inline constexpr char kToggleAlternativePrivateSearchEngineMessage[] =
    "toggleAlternativePrivateSearchEngine";
inline constexpr char kSaveNewTabPagePrefMessage[] = "saveNewTabPagePref";
inline constexpr char kGetWallpaperDataMessage[] = "getWallpaperData";

class PelvaNewTabMessageHandler : public content::WebUIMessageHandler {
 public:
  // `profile` outlives the handler (the page dies before its profile).
  static std::unique_ptr<PelvaNewTabMessageHandler> Create(Profile* profile);

  explicit PelvaNewTabMessageHandler(Profile* profile);
  PelvaNewTabMessageHandler(const PelvaNewTabMessageHandler&) = delete;
  PelvaNewTabMessageHandler& operator=(const PelvaNewTabMessageHandler&) =
      delete;
  ~PelvaNewTabMessageHandler() override;

  // {"adsBlockedStat", "javascriptBlockedStat", "fingerprintingBlockedStat",
  // "bandwidthSavedStat"}, each the decimal text of its count. Ads and
  // trackers are summed, stopping at the 64-bit maximum; a missing or
  // unparsable count reads 0.
  static base::Value::Dict GetStatsDictionary(PrefService* prefs);

  // content::WebUIMessageHandler:
  void RegisterMessages() override;
  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

 private:
  void HandleGetPreferences(const base::Value::List& args);
  void HandleGetStats(const base::Value::List& args);
  void HandleGetPrivateProperties(const base::Value::List& args);
  void HandleToggleAlternativePrivateSearchEngine(
      const base::Value::List& args);
  void HandleSaveNewTabPagePref(const base::Value::List& args);
  void HandleGetWallpaperData(const base::Value::List& args);

  void OnStatsChanged();
  void OnPrivatePropertiesChanged();
  void OnPreferencesChanged();

  // Allows script, then resolves the callback id in `args[0]` with
  // `payload`. A message without a callback id is ignored.
  void Answer(const base::Value::List& args, base::Value::Dict payload);

  base::Value::Dict GetPreferencesDictionary();
  base::Value::Dict GetPrivatePropertiesDictionary();

  const raw_ptr<Profile> profile_;
  PrefChangeRegistrar pref_change_registrar_;
  base::WeakPtrFactory<PelvaNewTabMessageHandler> weak_ptr_factory_{this};
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_MESSAGE_HANDLER_H_
