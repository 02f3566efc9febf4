/*
 * Serves a page's reads and writes of the default Palisar rules. RegisterMessages ties message
 * names to member functions and starts two observations, so it has to run before the other methods
 * use the profile. A getter reads the rule of the empty URL and hands the value to Resolve, which
 * allows script calls and answers the callback id. A setter checks its one argument through
 * OneBool or OneControlType and writes nothing when that fails. Changes come back through the two
 * observer methods, which send an event without a value, so the page has to ask again.
 */
#include "browser/ui/webui/settings/pelva_default_palisar_handler.h"

#include <optional>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::ControlType;

constexpr char kInvalidInput[] = "Invalid input";

// The rule of the empty URL is the default rule.
const GURL& DefaultRuleURL() {
  // Kept for the life of the process, so the returned reference stays valid after the call.
  static const GURL kEmpty;
  return kEmpty;
}

// The one boolean of a setter's arguments.
std::optional<bool> OneBool(const base::Value::List& args) {
  // The count is tested first, as args[0] does not exist in an empty list. A text such as "false"
  // or a number such as 1 is refused, not converted.
  if (args.size() != 1 || !args[0].is_bool()) {
    LOG(ERROR) << kInvalidInput;
    return std::nullopt;
  }
  return args[0].GetBool();
}

// The one control-type text of a setter's arguments; any text but the four
// is refused like a wrong kind.
std::optional<ControlType> OneControlType(const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_string()) {
    LOG(ERROR) << kInvalidInput;
    return std::nullopt;
  }
  // The match is exact: "block" gives a type, while "BLOCK" and "strict" give none.
  std::optional<ControlType> type =
      pelva_palisar::ControlTypeFromString(args[0].GetString());
  // No return here: the empty optional falls through, so the caller sees the same result as for a
  // wrong kind.
  if (!type) {
    LOG(ERROR) << kInvalidInput;
  }
  return type;
}

base::Value TextOf(ControlType type) {
  return base::Value(pelva_palisar::ControlTypeToString(type));
}

// Lists the content types whose change is reported to the page. JAVASCRIPT is not among them, so
// SetNoScriptControlType sends no event, and an ad-control write is reported through
// PELVA_TRACKERS.
bool FiresOnChangeOf(ContentSettingsTypeSet types) {
  // Has to come before GetType, which is meant for a set of one type. A change of all types at
  // once can touch the listed ones too.
  if (types.ContainsAllTypes()) {
    return true;
  }
  switch (types.GetType()) {
    case ContentSettingsType::COOKIES:
    case ContentSettingsType::PELVA_COSMETIC_FILTERING:
    case ContentSettingsType::PELVA_TRACKERS:
    case ContentSettingsType::PELVA_HTTP_UPGRADABLE_RESOURCES:
    case ContentSettingsType::PELVA_FINGERPRINTING_V2:
    case ContentSettingsType::PELVA_PALISAR:
    case ContentSettingsType::PELVA_HTTPS_UPGRADE:
    case ContentSettingsType::PELVA_REMEMBER_1P_STORAGE:
      return true;
    default:
      return false;
  }
}

}  // namespace

PelvaDefaultPalisarHandler::PelvaDefaultPalisarHandler() = default;
PelvaDefaultPalisarHandler::~PelvaDefaultPalisarHandler() = default;

void PelvaDefaultPalisarHandler::RegisterMessages() {
  // Set first, as map() and both observations below depend on it.
  profile_ = Profile::FromBrowserContext(
      web_ui()->GetWebContents()->GetBrowserContext());
  using Handler = void (PelvaDefaultPalisarHandler::*)(const base::Value::List&);
  // A new message needs its row here, or the page's call finds no handler.
  static constexpr struct {
    const char* message;
    Handler handler;
  } kMessages[] = {
      {kIsAdControlEnabledMessage,
       &PelvaDefaultPalisarHandler::IsAdControlEnabled},
      {kSetAdControlTypeMessage, &PelvaDefaultPalisarHandler::SetAdControlType},
      {kIsFirstPartyCosmeticFilteringEnabledMessage,
       &PelvaDefaultPalisarHandler::IsFirstPartyCosmeticFilteringEnabled},
      {kSetCosmeticFilteringControlTypeMessage,
       &PelvaDefaultPalisarHandler::SetCosmeticFilteringControlType},
      {kGetCookieControlTypeMessage,
       &PelvaDefaultPalisarHandler::GetCookieControlType},
      {kSetCookieControlTypeMessage,
       &PelvaDefaultPalisarHandler::SetCookieControlType},
      {kGetFingerprintingControlTypeMessage,
       &PelvaDefaultPalisarHandler::GetFingerprintingControlType},
      {kSetFingerprintingControlTypeMessage,
       &PelvaDefaultPalisarHandler::SetFingerprintingControlType},
      {kGetFingerprintingBlockEnabledMessage,
       &PelvaDefaultPalisarHandler::GetFingerprintingBlockEnabled},
      {kSetFingerprintingBlockEnabledMessage,
       &PelvaDefaultPalisarHandler::SetFingerprintingBlockEnabled},
      {kGetHttpsUpgradeControlTypeMessage,
       &PelvaDefaultPalisarHandler::GetHttpsUpgradeControlType},
      {kSetHttpsUpgradeControlTypeMessage,
       &PelvaDefaultPalisarHandler::SetHttpsUpgradeControlType},
      {kSetNoScriptControlTypeMessage,
       &PelvaDefaultPalisarHandler::SetNoScriptControlType},
      {kGetForgetFirstPartyStorageEnabledMessage,
       &PelvaDefaultPalisarHandler::GetForgetFirstPartyStorageEnabled},
      {kSetForgetFirstPartyStorageEnabledMessage,
       &PelvaDefaultPalisarHandler::SetForgetFirstPartyStorageEnabled},
  };
  for (const auto& entry : kMessages) {
    // Unretained holds because the WebUI owns both this handler and the callbacks, so no message
    // is delivered after the handler is gone.
    web_ui()->RegisterMessageCallback(
        entry.message,
        base::BindRepeating(entry.handler, base::Unretained(this)));
  }
  // A ScopedObservation takes one source at a time, so this method is to run once per handler.
  content_settings_observation_.Observe(
      HostContentSettingsMapFactory::GetForProfile(profile_));
  // The reference is kept in a member because the observation below does not own what it observes.
  cookie_settings_ = CookieSettingsFactory::GetForProfile(profile_);
  cookie_settings_observation_.Observe(cookie_settings_.get());
}

HostContentSettingsMap* PelvaDefaultPalisarHandler::map() const {
  return HostContentSettingsMapFactory::GetForProfile(profile_);
}

void PelvaDefaultPalisarHandler::OnContentSettingChanged(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsTypeSet content_type_set) {
  if (!FiresOnChangeOf(content_type_set)) {
    return;
  }
  const ContentSettingsPattern wildcard = ContentSettingsPattern::Wildcard();
  // A rule is passed on when either pattern is the wildcard. A rule from one site to the wildcard
  // is therefore reported as well, while one from a site to another site is dropped.
  if (primary_pattern.Compare(wildcard) != ContentSettingsPattern::IDENTITY &&
      secondary_pattern.Compare(wildcard) != ContentSettingsPattern::IDENTITY) {
    return;
  }
  // FireWebUIListener requires that script calls are allowed, which they are not until a getter
  // has been answered. Changes before then are dropped, not queued.
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kPalisarSettingsChangedEvent);
  }
}

// The third-party cookie mode can change through a preference, which OnContentSettingChanged alone
// would miss. The new value is not sent on; the page reads it through GetCookieControlType.
void PelvaDefaultPalisarHandler::OnThirdPartyCookieBlockingChanged(
    bool block_third_party_cookies) {
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kPalisarSettingsChangedEvent);
  }
}

// The caller has already read the setting by the time the arguments are checked here, so getters
// must stay free of side effects.
void PelvaDefaultPalisarHandler::Resolve(const base::Value::List& args,
                                         base::Value value) {
  if (args.size() != 1 || !args[0].is_string()) {
    LOG(ERROR) << kInvalidInput;
    return;
  }
  // Must come before the answer, which needs script calls to be allowed. It also opens the way for
  // change events, so the page gets none until it has made one well-formed getter call.
  AllowJavascript();
  ResolveJavascriptCallback(args[0], value);
}

void PelvaDefaultPalisarHandler::IsAdControlEnabled(
    const base::Value::List& args) {
  // Reduces the control type to a boolean: BLOCK answers true, another type false.
  Resolve(args, base::Value(pelva_palisar::GetAdControlType(
                                map(), DefaultRuleURL()) == ControlType::BLOCK));
}

void PelvaDefaultPalisarHandler::SetAdControlType(
    const base::Value::List& args) {
  if (std::optional<bool> block = OneBool(args)) {
    pelva_palisar::SetAdControlType(
        map(), *block ? ControlType::BLOCK : ControlType::ALLOW,
        DefaultRuleURL());
  }
}

void PelvaDefaultPalisarHandler::IsFirstPartyCosmeticFilteringEnabled(
    const base::Value::List& args) {
  // After "block_third_party" has been set the answer is false, as that is not BLOCK.
  Resolve(args,
          base::Value(pelva_palisar::GetCosmeticFilteringControlType(
                          map(), DefaultRuleURL()) == ControlType::BLOCK));
}

void PelvaDefaultPalisarHandler::SetCosmeticFilteringControlType(
    const base::Value::List& args) {
  if (std::optional<ControlType> type = OneControlType(args)) {
    pelva_palisar::SetCosmeticFilteringControlType(map(), *type,
                                                   DefaultRuleURL());
  }
}

void PelvaDefaultPalisarHandler::GetCookieControlType(
    const base::Value::List& args) {
  // Cookie control is read from two sources, the map and cookie_settings_, so RegisterMessages
  // must have filled in both.
  Resolve(args, TextOf(pelva_palisar::GetCookieControlType(
                    map(), cookie_settings_.get(), DefaultRuleURL())));
}

void PelvaDefaultPalisarHandler::SetCookieControlType(
    const base::Value::List& args) {
  if (std::optional<ControlType> type = OneControlType(args)) {
    // This write is given the profile's preferences as well; the other setters pass the map alone.
    pelva_palisar::SetCookieControlType(map(), profile_->GetPrefs(), *type,
                                        DefaultRuleURL());
  }
}

void PelvaDefaultPalisarHandler::GetFingerprintingControlType(
    const base::Value::List& args) {
  Resolve(args, TextOf(pelva_palisar::GetFingerprintingControlType(
                    map(), DefaultRuleURL())));
}

void PelvaDefaultPalisarHandler::SetFingerprintingControlType(
    const base::Value::List& args) {
  // A level need not read back as written: "block_third_party" comes back as "default", while
  // "block" stays "block".
  if (std::optional<ControlType> type = OneControlType(args)) {
    pelva_palisar::SetFingerprintingControlType(map(), *type,
                                                DefaultRuleURL());
  }
}

void PelvaDefaultPalisarHandler::GetFingerprintingBlockEnabled(
    const base::Value::List& args) {
  // BLOCK and DEFAULT both answer true; ALLOW is the one level that answers false.
  Resolve(args,
          base::Value(pelva_palisar::GetFingerprintingControlType(
                          map(), DefaultRuleURL()) != ControlType::ALLOW));
}

void PelvaDefaultPalisarHandler::SetFingerprintingBlockEnabled(
    const base::Value::List& args) {
  // A true puts DEFAULT in place of whatever level was stored, BLOCK included.
  if (std::optional<bool> block = OneBool(args)) {
    // On is the standard level.
    pelva_palisar::SetFingerprintingControlType(
        map(), *block ? ControlType::DEFAULT : ControlType::ALLOW,
        DefaultRuleURL());
  }
}

void PelvaDefaultPalisarHandler::GetHttpsUpgradeControlType(
    const base::Value::List& args) {
  Resolve(args, TextOf(pelva_palisar::GetHttpsUpgradeControlType(
                    map(), DefaultRuleURL())));
}

void PelvaDefaultPalisarHandler::SetHttpsUpgradeControlType(
    const base::Value::List& args) {
  if (std::optional<ControlType> type = OneControlType(args)) {
    pelva_palisar::SetHttpsUpgradeControlType(map(), *type, DefaultRuleURL());
  }
}

void PelvaDefaultPalisarHandler::SetNoScriptControlType(
    const base::Value::List& args) {
  // True means that scripts are blocked: it sets the platform's JAVASCRIPT default to block, and
  // false sets it to allow.
  if (std::optional<bool> block = OneBool(args)) {
    pelva_palisar::SetNoScriptControlType(
        map(), *block ? ControlType::BLOCK : ControlType::ALLOW,
        DefaultRuleURL());
  }
}

void PelvaDefaultPalisarHandler::GetForgetFirstPartyStorageEnabled(
    const base::Value::List& args) {
  // GURL() is the same empty URL as DefaultRuleURL(), so this reads the rule that the setter below
  // writes.
  Resolve(args, base::Value(pelva_palisar::GetForgetFirstPartyStorageEnabled(
                    map(), GURL())));
}

void PelvaDefaultPalisarHandler::SetForgetFirstPartyStorageEnabled(
    const base::Value::List& args) {
  if (std::optional<bool> enabled = OneBool(args)) {
    pelva_palisar::SetForgetFirstPartyStorageEnabled(map(), *enabled,
                                                     DefaultRuleURL());
  }
}
