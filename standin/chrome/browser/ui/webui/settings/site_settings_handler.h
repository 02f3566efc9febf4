// The settings page's site-settings section, as far as its exception lists
// go: a category's site exceptions, adding or resetting one, and whether a
// typed pattern may be added for a category. Categories are named as the
// content-settings registry names their types ("cookies", "javascript").
//
//   web_ui->AddMessageHandler(
//       std::make_unique<settings::SiteSettingsHandler>(profile));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SITE_SETTINGS_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SITE_SETTINGS_HANDLER_H_

#include <optional>
#include <string_view>

#include "base/scoped_observation.h"
#include "base/values.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"

class Profile;

namespace settings {

inline constexpr char kIsPatternValidForTypeMessage[] = "isPatternValidForType";
inline constexpr char kGetExceptionListMessage[] = "getExceptionList";
inline constexpr char kSetCategoryPermissionForPatternMessage[] =
    "setCategoryPermissionForPattern";
inline constexpr char kResetCategoryPermissionForPatternMessage[] =
    "resetCategoryPermissionForPattern";
inline constexpr char kContentSettingExceptionsChangedEvent[] =
    "contentSettingExceptionChanged";

// The reason given for a pattern that does not parse.
inline constexpr int IDS_SETTINGS_NOT_VALID_WEB_ADDRESS = 10951;

namespace site_settings {
// The type a category name stands for; none for a name no type has.
std::optional<ContentSettingsType> ContentSettingsTypeFromGroupName(
    std::string_view name);
}  // namespace site_settings

class SiteSettingsHandler : public SettingsPageUIHandler,
                            public content_settings::Observer {
 public:
  // `profile` outlives the handler.
  explicit SiteSettingsHandler(Profile* profile);
  ~SiteSettingsHandler() override;

  // content::WebUIMessageHandler: registers each message unless a
  // subclass took its name first.
  void RegisterMessages() override;

 protected:
  Profile* profile() const { return profile_; }

  // "isPatternValidForType" (callback id, pattern text, category name):
  // answers {"isValid", "reason"}.
  void HandleIsPatternValidForType(const base::Value::List& args);

  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

 private:
  // content_settings::Observer: the page hears of a changed category while
  // it may be called.
  void OnContentSettingChanged(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsTypeSet content_type_set) override;

  // "getExceptionList" (callback id, category): the user's rules, each
  // {"origin", "embeddingOrigin" ("" for the wildcard), "setting",
  // "source"}.
  void HandleGetExceptionList(const base::Value::List& args);
  // (primary, secondary ("" for any), category, setting text): one rule.
  void HandleSetCategoryPermissionForPattern(const base::Value::List& args);
  // (primary, secondary, category): the rule removed.
  void HandleResetCategoryPermissionForPattern(const base::Value::List& args);

  HostContentSettingsMap* map() const;

  Profile* const profile_;
  base::ScopedObservation<HostContentSettingsMap, content_settings::Observer>
      observation_{this};
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SITE_SETTINGS_HANDLER_H_
