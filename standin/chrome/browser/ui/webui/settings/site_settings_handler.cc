/*
 * Answers the settings page's calls about per-site exceptions and tells it when a category
 * changes. Calls arrive as untyped lists, are checked and turned into patterns, types and
 * settings, and then read or write the profile's HostContentSettingsMap. Writes get no direct
 * reply: the map's change notice comes back through OnContentSettingChanged, which sends the page
 * an event. That observation runs only while the page may be called, and the two answering
 * handlers start it through AllowJavascript().
 */
#include "chrome/browser/ui/webui/settings/site_settings_handler.h"

#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/content_settings_registry.h"
#include "components/content_settings/core/browser/website_settings_registry.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/l10n/l10n_util.h"

namespace settings {

namespace site_settings {

// The lookup goes by the registry's own names, the same ones OnContentSettingChanged sends, so a
// name from an event can be passed straight back in a call.
std::optional<ContentSettingsType> ContentSettingsTypeFromGroupName(
    std::string_view name) {
  const content_settings::WebsiteSettingsInfo* info =
      content_settings::WebsiteSettingsRegistry::GetInstance()->GetByName(
          name);
  if (!info) {
    return std::nullopt;
  }
  return info->type();
}

}  // namespace site_settings

namespace {

struct SettingName {
  ContentSetting setting;
  const char* name;
};
// Read in both directions, by NameOfSetting and SettingFromName, so a new row makes a setting both
// reportable and accepted from the page.
constexpr SettingName kSettingNames[] = {
    {CONTENT_SETTING_DEFAULT, "default"},
    {CONTENT_SETTING_ALLOW, "allow"},
    {CONTENT_SETTING_BLOCK, "block"},
    {CONTENT_SETTING_ASK, "ask"},
    {CONTENT_SETTING_SESSION_ONLY, "session_only"},
};

// A setting without a row is reported as "default".
const char* NameOfSetting(ContentSetting setting) {
  for (const SettingName& entry : kSettingNames) {
    if (entry.setting == setting) {
      return entry.name;
    }
  }
  return "default";
}

// The match is exact and case-sensitive: "block" gives CONTENT_SETTING_BLOCK, "Block" gives
// nothing.
std::optional<ContentSetting> SettingFromName(std::string_view name) {
  for (const SettingName& entry : kSettingNames) {
    if (name == entry.name) {
      return entry.setting;
    }
  }
  return std::nullopt;
}

// Sources other than policy and the defaults are all reported as "preference".
const char* NameOfSource(content_settings::ProviderType source) {
  switch (source) {
    case content_settings::ProviderType::kPolicyProvider:
      return "policy";
    case content_settings::ProviderType::kDefaultProvider:
      return "default";
    default:
      return "preference";
  }
}

// An empty secondary text stands for any embedder.
ContentSettingsPattern SecondaryFromText(const std::string& text) {
  return text.empty() ? ContentSettingsPattern::Wildcard()
                      : ContentSettingsPattern::FromString(text);
}

// The pattern pair and the content type that a page's call names in its
// first three arguments; none unless all three are well formed.
struct PatternsAndType {
  ContentSettingsPattern primary;
  ContentSettingsPattern secondary;
  ContentSettingsType type;
};

// At least three arguments, not exactly three, because the set call passes its setting as a
// fourth. For example ("*", "", "cookies") gives two wildcard patterns and the cookies type.
std::optional<PatternsAndType> PatternsAndTypeFromArgs(
    const base::Value::List& args) {
  if (args.size() < 3 || !args[0].is_string() || !args[1].is_string() ||
      !args[2].is_string()) {
    return std::nullopt;
  }
  std::optional<ContentSettingsType> type =
      site_settings::ContentSettingsTypeFromGroupName(args[2].GetString());
  ContentSettingsPattern primary =
      ContentSettingsPattern::FromString(args[0].GetString());
  ContentSettingsPattern secondary = SecondaryFromText(args[1].GetString());
  // FromString reports bad text through an invalid pattern, not an error, so both patterns have to
  // be tested before they reach the map.
  if (!type || !primary.IsValid() || !secondary.IsValid()) {
    return std::nullopt;
  }
  return PatternsAndType{std::move(primary), std::move(secondary), *type};
}

}  // namespace

SiteSettingsHandler::SiteSettingsHandler(Profile* profile)
    : profile_(profile) {}

SiteSettingsHandler::~SiteSettingsHandler() = default;

// The callbacks hold a bare pointer to this handler. That relies on the WebUI owning the handler
// as well as the callbacks, so none runs after the handler is gone.
void SiteSettingsHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      kIsPatternValidForTypeMessage,
      base::BindRepeating(&SiteSettingsHandler::HandleIsPatternValidForType,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kGetExceptionListMessage,
      base::BindRepeating(&SiteSettingsHandler::HandleGetExceptionList,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kSetCategoryPermissionForPatternMessage,
      base::BindRepeating(
          &SiteSettingsHandler::HandleSetCategoryPermissionForPattern,
          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kResetCategoryPermissionForPatternMessage,
      base::BindRepeating(
          &SiteSettingsHandler::HandleResetCategoryPermissionForPattern,
          base::Unretained(this)));
}

// Looked up afresh on each use. The result can be null, and every caller here tests for that.
HostContentSettingsMap* SiteSettingsHandler::map() const {
  return HostContentSettingsMapFactory::GetForProfile(profile_);
}

// Observing twice would trip a check in ScopedObservation, hence the IsObserving() test.
void SiteSettingsHandler::OnJavascriptAllowed() {
  if (HostContentSettingsMap* settings = map();
      settings && !observation_.IsObserving()) {
    observation_.Observe(settings);
  }
}

// After the reset, the next OnJavascriptAllowed() can observe again.
void SiteSettingsHandler::OnJavascriptDisallowed() {
  observation_.Reset();
}

void SiteSettingsHandler::OnContentSettingChanged(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsTypeSet content_type_set) {
  // This has to come before GetType(), which needs a set holding one type, and before
  // FireWebUIListener, which needs a page that may be called.
  if (!IsJavascriptAllowed() || content_type_set.ContainsAllTypes()) {
    return;
  }
  const content_settings::WebsiteSettingsInfo* info =
      content_settings::WebsiteSettingsRegistry::GetInstance()->Get(
          content_type_set.GetType());
  // Only the category's name is sent, not the patterns, so the new rules have to be fetched with
  // "getExceptionList".
  if (info) {
    FireWebUIListener(kContentSettingExceptionsChangedEvent,
                      base::Value(info->name()));
  }
}

void SiteSettingsHandler::HandleIsPatternValidForType(
    const base::Value::List& args) {
  // A malformed call is dropped without an answer; the callback id itself may be what is missing.
  if (args.size() != 3 || !args[0].is_string() || !args[1].is_string() ||
      !args[2].is_string()) {
    return;
  }
  // Must precede ResolveJavascriptCallback, which requires that the page may be called. The first
  // such call also starts the observation through OnJavascriptAllowed().
  AllowJavascript();
  const ContentSettingsPattern pattern =
      ContentSettingsPattern::FromString(args[1].GetString());
  base::Value::Dict answer;
  answer.Set("isValid", pattern.IsValid());
  // Present in both cases: empty for a pattern that parses, the translated message otherwise.
  answer.Set("reason",
             pattern.IsValid()
                 ? std::string()
                 : base::UTF16ToUTF8(l10n_util::GetStringUTF16(
                       IDS_SETTINGS_NOT_VALID_WEB_ADDRESS)));
  ResolveJavascriptCallback(args[0], base::Value(std::move(answer)));
}

void SiteSettingsHandler::HandleGetExceptionList(
    const base::Value::List& args) {
  if (args.size() != 2 || !args[0].is_string() || !args[1].is_string()) {
    return;
  }
  std::optional<ContentSettingsType> type =
      site_settings::ContentSettingsTypeFromGroupName(args[1].GetString());
  AllowJavascript();
  base::Value::List exceptions;
  // An unknown category or a missing map still gets an answer, an empty list, so the page's call
  // completes.
  if (type && map()) {
    for (const ContentSettingPatternSource& rule :
         map()->GetSettingsForOneType(*type)) {
      // Leaves out the category's general setting, which is not a site exception: rules from the
      // default provider, and rules whose primary pattern matches every site.
      if (rule.source == content_settings::ProviderType::kDefaultProvider ||
          rule.primary_pattern == ContentSettingsPattern::Wildcard()) {
        continue;
      }
      base::Value::Dict entry;
      entry.Set("origin", rule.primary_pattern.ToString());
      // The wildcard is written the way SecondaryFromText reads it, so an entry's two origins can
      // be sent back unchanged to set or reset that rule.
      entry.Set("embeddingOrigin",
                rule.secondary_pattern == ContentSettingsPattern::Wildcard()
                    ? std::string()
                    : rule.secondary_pattern.ToString());
      entry.Set("setting", NameOfSetting(rule.GetContentSetting()));
      entry.Set("source", NameOfSource(rule.source));
      exceptions.Append(std::move(entry));
    }
  }
  ResolveJavascriptCallback(args[0], base::Value(std::move(exceptions)));
}

void SiteSettingsHandler::HandleSetCategoryPermissionForPattern(
    const base::Value::List& args) {
  // Guards the read of args[3] below; the first three arguments are checked in
  // PatternsAndTypeFromArgs.
  if (args.size() < 4 || !args[3].is_string()) {
    return;
  }
  const std::optional<PatternsAndType> target = PatternsAndTypeFromArgs(args);
  std::optional<ContentSetting> setting = SettingFromName(args[3].GetString());
  // The map refuses settings its type does not take.
  if (!target || !setting || !map()) {
    return;
  }
  // The text "default" is accepted as well and then does the same as a reset.
  map()->SetContentSettingCustomScope(target->primary, target->secondary,
                                      target->type, *setting);
}

void SiteSettingsHandler::HandleResetCategoryPermissionForPattern(
    const base::Value::List& args) {
  // The helper checks the argument count, and further arguments are ignored.
  const std::optional<PatternsAndType> target = PatternsAndTypeFromArgs(args);
  if (!target || !map()) {
    return;
  }
  // Storing CONTENT_SETTING_DEFAULT is how the map is told to drop the rule for exactly this
  // pattern pair and type; rules with other patterns stay.
  map()->SetContentSettingCustomScope(target->primary, target->secondary,
                                      target->type, CONTENT_SETTING_DEFAULT);
}

}  // namespace settings
