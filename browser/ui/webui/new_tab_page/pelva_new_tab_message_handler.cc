/*
 * Answers the new tab page's messages about settings, blocking figures, private-tab properties and
 * the wallpaper, and pushes new values when the preferences behind them change. RegisterMessages
 * ties each message to a handler, and the handlers that reply do so through Answer. Answer allows
 * JavaScript first, which starts the preference observers, so nothing is pushed before the page
 * has asked for something. Saving a setting sends no reply; the page learns of it from the
 * "preferences-changed" event. kBooleanSettings drives reading, saving and observing alike, so a
 * row added there takes part in all three.
 */
#include "browser/ui/webui/new_tab_page/pelva_new_tab_message_handler.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "browser/ntp_background_images/view_counter_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/browser/view_counter_service.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_ui.h"

namespace {

using ntp_background_images::prefs::kNewTabPageShowBackgroundImage;

constexpr char kStatsUpdatedEvent[] = "stats-updated";
constexpr char kPrivateTabDataUpdatedEvent[] = "private-tab-data-updated";
constexpr char kPreferencesChangedEvent[] = "preferences-changed";

constexpr char kClockFormatKey[] = "clockFormat";

// The page's boolean settings and the preferences they are kept in.
constexpr struct {
  const char* key;
  const char* pref;
} kBooleanSettings[] = {
    {"showBackgroundImage", kNewTabPageShowBackgroundImage},
    {"showClock", kNewTabPageShowClock},
    {"showStats", kNewTabPageShowStats},
    {"showSearchBox", kShowNTPSearchBox},
    {"promptEnableSearchSuggestions", kPromptEnableSearchSuggestions},
    {"searchSuggestionsEnabled", prefs::kSearchSuggestEnabled},
};

// Also serves as the list of what the page may write: a key outside the table gives null, and the
// caller refuses it. "clockFormat" is such a key, as its value is text and is handled separately.
const char* BooleanSettingPref(const std::string& key) {
  for (const auto& setting : kBooleanSettings) {
    if (key == setting.key) {
      return setting.pref;
    }
  }
  return nullptr;
}

// "pelva.stats.https_upgrades" is shown nowhere but still refreshes the
// figures; the bandwidth count changes with every page load and is left
// for the next refresh.
constexpr const char* kObservedStats[] = {kAdsBlocked, kTrackersBlocked,
                                          kJavascriptBlocked, kHttpsUpgrades,
                                          kFingerprintingBlocked};

}  // namespace

// static
std::unique_ptr<PelvaNewTabMessageHandler> PelvaNewTabMessageHandler::Create(
    Profile* profile) {
  return std::make_unique<PelvaNewTabMessageHandler>(profile);
}

PelvaNewTabMessageHandler::PelvaNewTabMessageHandler(Profile* profile)
    : profile_(profile) {}

PelvaNewTabMessageHandler::~PelvaNewTabMessageHandler() = default;

// static
base::Value::Dict PelvaNewTabMessageHandler::GetStatsDictionary(
    PrefService* prefs) {
  const uint64_t ads = prefs->GetUint64(kAdsBlocked);
  const uint64_t trackers = prefs->GetUint64(kTrackersBlocked);
  const uint64_t scripts = prefs->GetUint64(kJavascriptBlocked);
  const uint64_t fingerprinting = prefs->GetUint64(kFingerprintingBlocked);
  const uint64_t bandwidth = prefs->GetUint64(kBandwidthSavedBytes);
  // Counts that wrap would show a tiny figure after a huge one.
  const uint64_t blocked = ads > std::numeric_limits<uint64_t>::max() - trackers
                               ? std::numeric_limits<uint64_t>::max()
                               : ads + trackers;
  base::Value::Dict stats;
  // The sum stops at the largest value: with 10 trackers, any ads count above the maximum less 10
  // gives the maximum itself. The figures travel as text because base::Value has no 64-bit integer
  // and a double is exact only up to 2^53.
  stats.Set("adsBlockedStat", base::NumberToString(blocked));
  stats.Set("javascriptBlockedStat", base::NumberToString(scripts));
  stats.Set("fingerprintingBlockedStat", base::NumberToString(fingerprinting));
  stats.Set("bandwidthSavedStat", base::NumberToString(bandwidth));
  return stats;
}

void PelvaNewTabMessageHandler::RegisterMessages() {
  using Handle = void (PelvaNewTabMessageHandler::*)(const base::Value::List&);
  static constexpr struct {
    const char* message;
    Handle handle;
  } kMessages[] = {
      {kGetNewTabPagePreferencesMessage,
       &PelvaNewTabMessageHandler::HandleGetPreferences},
      {kGetNewTabPageStatsMessage, &PelvaNewTabMessageHandler::HandleGetStats},
      {kGetNewTabPagePrivatePropertiesMessage,
       &PelvaNewTabMessageHandler::HandleGetPrivateProperties},
      {kToggleAlternativePrivateSearchEngineMessage,
       &PelvaNewTabMessageHandler::HandleToggleAlternativePrivateSearchEngine},
      {kSaveNewTabPagePrefMessage,
       &PelvaNewTabMessageHandler::HandleSaveNewTabPagePref},
      {kGetWallpaperDataMessage,
       &PelvaNewTabMessageHandler::HandleGetWallpaperData},
  };
  for (const auto& entry : kMessages) {
    // Unretained relies on the WebUI owning this handler along with the callbacks registered on
    // it.
    web_ui()->RegisterMessageCallback(
        entry.message,
        base::BindRepeating(entry.handle, base::Unretained(this)));
  }
}

// Runs each time JavaScript goes from disallowed to allowed. OnJavascriptDisallowed has emptied
// the registrar by then, so a reloaded page does not end up with double observers.
void PelvaNewTabMessageHandler::OnJavascriptAllowed() {
  pref_change_registrar_.Init(profile_->GetPrefs());
  for (const char* pref : kObservedStats) {
    pref_change_registrar_.Add(
        pref, base::BindRepeating(&PelvaNewTabMessageHandler::OnStatsChanged,
                                  weak_ptr_factory_.GetWeakPtr()));
  }
  // Regular profiles can still ask for the private properties; they just get no event when these
  // change.
  if (profile_->IsIncognitoProfile() || profile_->IsGuestSession()) {
    pref_change_registrar_.Add(
        kUseAlternatePrivateSearchEngine,
        base::BindRepeating(
            &PelvaNewTabMessageHandler::OnPrivatePropertiesChanged,
            weak_ptr_factory_.GetWeakPtr()));
  }
  // Every preference the preferences dictionary shows.
  for (const auto& setting : kBooleanSettings) {
    pref_change_registrar_.Add(
        setting.pref,
        base::BindRepeating(&PelvaNewTabMessageHandler::OnPreferencesChanged,
                            weak_ptr_factory_.GetWeakPtr()));
  }
  pref_change_registrar_.Add(
      kNewTabPageClockFormat,
      base::BindRepeating(&PelvaNewTabMessageHandler::OnPreferencesChanged,
                          weak_ptr_factory_.GetWeakPtr()));
}

void PelvaNewTabMessageHandler::OnJavascriptDisallowed() {
  pref_change_registrar_.RemoveAll();
  // Disarms callbacks that were already handed out, since firing a listener while JavaScript is
  // disallowed is an error. The factory gives out fresh pointers the next time it is allowed.
  weak_ptr_factory_.InvalidateWeakPtrs();
}

void PelvaNewTabMessageHandler::HandleGetPreferences(
    const base::Value::List& args) {
  Answer(args, GetPreferencesDictionary());
}

void PelvaNewTabMessageHandler::HandleGetStats(const base::Value::List& args) {
  Answer(args, GetStatsDictionary(profile_->GetPrefs()));
}

void PelvaNewTabMessageHandler::HandleGetPrivateProperties(
    const base::Value::List& args) {
  Answer(args, GetPrivatePropertiesDictionary());
}

void PelvaNewTabMessageHandler::HandleToggleAlternativePrivateSearchEngine(
    const base::Value::List& args) {
  // The alternate engine's switches are cleared at start-up and no page
  // shows the toggle any more; the message is accepted and ignored.
}

void PelvaNewTabMessageHandler::HandleSaveNewTabPagePref(
    const base::Value::List& args) {
  // The list is exactly a key and a value, with no callback id, so failures are only logged.
  if (args.size() != 2) {
    LOG(ERROR) << "Invalid input";
    return;
  }
  // The page always sends a text key; any other counts as an unknown key.
  const std::string* key = args[0].GetIfString();
  const std::string setting = key ? *key : std::string();
  const base::Value& value = args[1];
  PrefService* prefs = profile_->GetPrefs();
  // The value's type picks the branch, and the key has to fit it: "showClock" with true sets the
  // boolean preference, while "showClock" with the text "true" is refused, as "clockFormat" is the
  // only text setting.
  if (value.is_bool()) {
    const char* pref = BooleanSettingPref(setting);
    if (!pref) {
      LOG(ERROR) << "Invalid setting key";
      return;
    }
    // The write sets off OnPreferencesChanged when the value differs, which brings the page up to
    // date.
    prefs->SetBoolean(pref, value.GetBool());
    return;
  }
  if (value.is_string()) {
    if (setting != kClockFormatKey) {
      LOG(ERROR) << "Invalid setting key";
      return;
    }
    prefs->SetString(kNewTabPageClockFormat, value.GetString());
    return;
  }
  LOG(ERROR) << "Invalid value type";
}

void PelvaNewTabMessageHandler::HandleGetWallpaperData(
    const base::Value::List& args) {
  // Stays empty when the profile has no service or there is no wallpaper to show. It is sent all
  // the same, so the page's request is settled, and the missing "backgroundWallpaper" key tells it
  // there is none.
  base::Value::Dict data;
  if (ntp_background_images::ViewCounterService* service =
          ntp_background_images::ViewCounterServiceFactory::GetForProfile(
              profile_)) {
    if (std::optional<base::Value::Dict> wallpaper =
            service->BuildDisplayedWallpaper()) {
      data.Set("backgroundWallpaper", std::move(*wallpaper));
    }
  }
  Answer(args, std::move(data));
}

void PelvaNewTabMessageHandler::OnStatsChanged() {
  // Sends the full set whichever count changed, which is also how the unobserved bandwidth figure
  // gets refreshed.
  FireWebUIListener(kStatsUpdatedEvent,
                    GetStatsDictionary(profile_->GetPrefs()));
}

void PelvaNewTabMessageHandler::OnPrivatePropertiesChanged() {
  FireWebUIListener(kPrivateTabDataUpdatedEvent,
                    GetPrivatePropertiesDictionary());
}

void PelvaNewTabMessageHandler::OnPreferencesChanged() {
  FireWebUIListener(kPreferencesChangedEvent, GetPreferencesDictionary());
}

void PelvaNewTabMessageHandler::Answer(const base::Value::List& args,
                                       base::Value::Dict payload) {
  // The first argument is the id of the page's callback; without it there is nothing to resolve,
  // and args[0] would be out of range.
  if (args.empty()) {
    return;
  }
  // Has to come before the reply, which may be sent only while JavaScript is allowed. Later calls
  // change nothing until it is disallowed again.
  AllowJavascript();
  ResolveJavascriptCallback(args[0], base::Value(std::move(payload)));
}

base::Value::Dict PelvaNewTabMessageHandler::GetPreferencesDictionary() {
  PrefService* prefs = profile_->GetPrefs();
  base::Value::Dict preferences;
  // Uses the same keys that HandleSaveNewTabPagePref accepts, so the page can send a setting back
  // under the name it received.
  for (const auto& setting : kBooleanSettings) {
    preferences.Set(setting.key, prefs->GetBoolean(setting.pref));
  }
  preferences.Set(kClockFormatKey, prefs->GetString(kNewTabPageClockFormat));
  return preferences;
}

base::Value::Dict PelvaNewTabMessageHandler::GetPrivatePropertiesDictionary() {
  PrefService* prefs = profile_->GetPrefs();
  base::Value::Dict properties;
  properties.Set("useAlternativePrivateSearchEngine",
                 prefs->GetBoolean(kUseAlternatePrivateSearchEngine));
  properties.Set("showAlternativePrivateSearchEngineToggle",
                 prefs->GetBoolean(kShowAlternatePrivateSearchEngineToggle));
  return properties;
}
