// The settings section of the global Palisar protections: it reads and
// writes the default rules (those for the empty URL) and tells the page when
// a default changes anywhere, from the panel, another settings tab or the
// platform's cookie controls.
//
//   web_ui->AddMessageHandler(std::make_unique<PelvaDefaultPalisarHandler>());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_DEFAULT_PALISAR_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_DEFAULT_PALISAR_HANDLER_H_

#include "base/scoped_observation.h"
#include "base/values.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"

class Profile;

// The names below are shared with the page's script, which sends them as texts, so a changed value
// has to be changed there too. RegisterMessages binds each message name to a method.
inline constexpr char kIsAdControlEnabledMessage[] = "isAdControlEnabled";
inline constexpr char kSetAdControlTypeMessage[] = "setAdControlType";
inline constexpr char kIsFirstPartyCosmeticFilteringEnabledMessage[] =
    "isFirstPartyCosmeticFilteringEnabled";
inline constexpr char kSetCosmeticFilteringControlTypeMessage[] =
    "setCosmeticFilteringControlType";
inline constexpr char kGetCookieControlTypeMessage[] = "getCookieControlType";
inline constexpr char kSetCookieControlTypeMessage[] = "setCookieControlType";
inline constexpr char kGetFingerprintingControlTypeMessage[] =
    "getFingerprintingControlType";
inline constexpr char kSetFingerprintingControlTypeMessage[] =
    "setFingerprintingControlType";
inline constexpr char kGetFingerprintingBlockEnabledMessage[] =
    "getFingerprintingBlockEnabled";
inline constexpr char kSetFingerprintingBlockEnabledMessage[] =
    "setFingerprintingBlockEnabled";
inline constexpr char kGetHttpsUpgradeControlTypeMessage[] =
    "getHttpsUpgradeControlType";
inline constexpr char kSetHttpsUpgradeControlTypeMessage[] =
    "setHttpsUpgradeControlType";
inline constexpr char kSetNoScriptControlTypeMessage[] =
    "setNoScriptControlType";
inline constexpr char kGetForgetFirstPartyStorageEnabledMessage[] =
    "getForgetFirstPartyStorageEnabled";
inline constexpr char kSetForgetFirstPartyStorageEnabledMessage[] =
    "setForgetFirstPartyStorageEnabled";
// Sent without further arguments: a listener learns that something changed and reads the values
// again through the getters.
inline constexpr char kPalisarSettingsChangedEvent[] =
    "pelva-palisar-settings-changed";

// Observes the content-settings map and the cookie settings side by side, as a change of the
// third-party cookie mode is announced by the latter. Both observer methods send the same event.
// Work starts in RegisterMessages; before that profile_ is null and the getters and setters cannot
// run.
class PelvaDefaultPalisarHandler
    : public settings::SettingsPageUIHandler,
      public content_settings::Observer,
      public content_settings::CookieSettings::Observer {
 public:
  // Sets up no observation, since web_ui(), and with it the profile, is not available during
  // construction.
  PelvaDefaultPalisarHandler();
  ~PelvaDefaultPalisarHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

 private:
  // settings::SettingsPageUIHandler:
  void OnJavascriptAllowed() override {}
  // Empty because the observations stay in place while script calls are disallowed; the observer
  // methods test IsJavascriptAllowed before they send.
  void OnJavascriptDisallowed() override {}

  // content_settings::Observer:
  void OnContentSettingChanged(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsTypeSet content_type_set) override;
  // content_settings::CookieSettings::Observer:
  void OnThirdPartyCookieBlockingChanged(
      bool block_third_party_cookies) override;

  // Looked up through the factory at each call, so profile_ must be set first.
  HostContentSettingsMap* map() const;

  // Getters: the one argument is the callback id.
  void IsAdControlEnabled(const base::Value::List& args);
  void IsFirstPartyCosmeticFilteringEnabled(const base::Value::List& args);
  void GetCookieControlType(const base::Value::List& args);
  void GetFingerprintingControlType(const base::Value::List& args);
  // A boolean view of the same setting that GetFingerprintingControlType gives as a text.
  void GetFingerprintingBlockEnabled(const base::Value::List& args);
  void GetHttpsUpgradeControlType(const base::Value::List& args);
  void GetForgetFirstPartyStorageEnabled(const base::Value::List& args);
  // Setters: one boolean, or one of the four control-type texts.
  void SetAdControlType(const base::Value::List& args);
  void SetCosmeticFilteringControlType(const base::Value::List& args);
  void SetCookieControlType(const base::Value::List& args);
  void SetFingerprintingControlType(const base::Value::List& args);
  // Shares its stored setting with SetFingerprintingControlType, so the later of two calls wins.
  void SetFingerprintingBlockEnabled(const base::Value::List& args);
  void SetHttpsUpgradeControlType(const base::Value::List& args);
  // Has no getter beside it, and a change of the script rule by itself sends no event.
  void SetNoScriptControlType(const base::Value::List& args);
  void SetForgetFirstPartyStorageEnabled(const base::Value::List& args);

  // Allows script calls and answers `args`' one callback id with `value`.
  void Resolve(const base::Value::List& args, base::Value value);

  // Not owned. Null until RegisterMessages takes it from the page's browser context.
  Profile* profile_ = nullptr;
  // Held first, so that the observed settings outlive their observation.
  scoped_refptr<content_settings::CookieSettings> cookie_settings_;
  // Ends on destruction, so the map sends no notice to a handler that is gone.
  base::ScopedObservation<HostContentSettingsMap, content_settings::Observer>
      content_settings_observation_{this};
  // Declared last and so destroyed first, while cookie_settings_ still holds its reference.
  base::ScopedObservation<content_settings::CookieSettings,
                          content_settings::CookieSettings::Observer>
      cookie_settings_observation_{this};
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_DEFAULT_PALISAR_HANDLER_H_
