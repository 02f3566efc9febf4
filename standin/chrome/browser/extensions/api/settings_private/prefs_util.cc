/*
 * Serves a fixed set of preferences to a settings page and takes writes back. A name is looked up
 * in the allowlist first and in the profile's PrefService second, so both must know it. Reading
 * copies the current value into a PrefObject along with who controls it, and ToValue turns that
 * into the dictionary for the page. Writing checks existence, control, page type and registered
 * type in that order, and reaches the store only after the last check.
 */
#include "chrome/browser/extensions/api/settings_private/prefs_util.h"

#include <climits>
#include <cmath>
#include <utility>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/prefs/pref_service.h"

namespace extensions {

namespace settings_api {

const char* ToString(PrefType type) {
  switch (type) {
    case PrefType::kBoolean:
      return "BOOLEAN";
    case PrefType::kNumber:
      return "NUMBER";
    case PrefType::kString:
      return "STRING";
    case PrefType::kUrl:
      return "URL";
    case PrefType::kList:
      return "LIST";
    case PrefType::kDictionary:
      return "DICTIONARY";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

PrefObject::PrefObject() = default;
PrefObject::PrefObject(PrefObject&&) = default;
PrefObject& PrefObject::operator=(PrefObject&&) = default;
PrefObject::~PrefObject() = default;

base::Value::Dict PrefObject::ToValue() const {
  base::Value::Dict dict;
  dict.Set("key", key);
  dict.Set("type", ToString(type));
  // Cloned because base::Value is move-only and this const method must leave the object its own
  // value.
  dict.Set("value", value.Clone());
  // Indexed by the enumerator's position, so the entries must follow the order of ControlledBy.
  // The null at kNone leaves the key out of the dictionary.
  static constexpr const char* kControllers[] = {nullptr, "USER_POLICY",
                                                 "EXTENSION"};
  if (const char* text = kControllers[static_cast<int>(controlled_by)]) {
    dict.Set("controlledBy", text);
  }
  static constexpr const char* kEnforcements[] = {nullptr, "ENFORCED",
                                                  "RECOMMENDED",
                                                  "PARENT_SUPERVISED"};
  if (const char* text = kEnforcements[static_cast<int>(enforcement)]) {
    dict.Set("enforcement", text);
  }
  return dict;
}

}  // namespace settings_api

namespace {

using settings_api::PrefType;

// Whether `value` is of the kind the page is told for `type`.
bool MatchesAllowlistedType(PrefType type, const base::Value& value) {
  switch (type) {
    case PrefType::kBoolean:
      return value.is_bool();
    case PrefType::kNumber:
      // Both numeric kinds pass here; AsRegisteredType then settles whether the number fits the
      // preference.
      return value.is_int() || value.is_double();
    case PrefType::kString:
    case PrefType::kUrl:
      return value.is_string();
    case PrefType::kList:
      return value.is_list();
    case PrefType::kDictionary:
      return value.is_dict();
  }
  return false;
}

// `value` in the registered type, when it can be stored so without loss.
std::optional<base::Value> AsRegisteredType(base::Value::Type registered,
                                            const base::Value& value) {
  if (value.type() == registered) {
    return value.Clone();
  }
  if (registered == base::Value::Type::DOUBLE && value.is_int()) {
    return base::Value(static_cast<double>(value.GetInt()));
  }
  if (registered == base::Value::Type::INTEGER && value.is_double()) {
    const double number = value.GetDouble();
    // 2.0 becomes 2, 1.5 fails because it truncates to 1, and 1e12 is whole but above INT_MAX. The
    // range is checked before the cast because converting an out-of-range double to int is
    // undefined. NaN fails the equality and infinity the range.
    if (std::trunc(number) == number && number >= INT_MIN &&
        number <= INT_MAX) {
      return base::Value(static_cast<int>(number));
    }
  }
  return std::nullopt;
}

}  // namespace

PrefsUtil::PrefsUtil(Profile* profile) : profile_(profile) {}

PrefsUtil::~PrefsUtil() = default;

const PrefsUtil::TypedPrefMap& PrefsUtil::GetAllowlistedKeys() {
  static const base::NoDestructor<TypedPrefMap> kKeys(TypedPrefMap{
      {prefs::kCookieControlsMode, PrefType::kNumber},
      {prefs::kShowBookmarkBar, PrefType::kBoolean},
      {prefs::kSearchSuggestEnabled, PrefType::kBoolean},
      {prefs::kRestoreOnStartup, PrefType::kNumber},
      {prefs::kAcceptLanguages, PrefType::kString},
      {prefs::kOfferTranslateEnabled, PrefType::kBoolean},
      {prefs::kHttpsOnlyModeEnabled, PrefType::kBoolean},
      {prefs::kPromptForDownload, PrefType::kBoolean},
  });
  return *kKeys;
}

std::optional<settings_api::PrefObject> PrefsUtil::GetPref(
    const std::string& name) {
  const TypedPrefMap& keys = GetAllowlistedKeys();
  auto it = keys.find(name);
  if (it == keys.end()) {
    return std::nullopt;
  }
  const PrefService::Preference* pref =
      profile_->GetPrefs()->FindPreference(name);
  if (!pref) {
    return std::nullopt;
  }
  settings_api::PrefObject object;
  object.key = name;
  object.type = it->second;
  object.value = pref->GetValue()->Clone();
  // Policy is tested first so that a key set by both policy and an extension is reported as policy
  // controlled.
  if (pref->IsManaged()) {
    object.controlled_by = settings_api::ControlledBy::kUserPolicy;
    object.enforcement = settings_api::Enforcement::kEnforced;
  } else if (pref->IsExtensionControlled()) {
    object.controlled_by = settings_api::ControlledBy::kExtension;
    object.enforcement = settings_api::Enforcement::kEnforced;
  }
  return object;
}

std::vector<settings_api::PrefObject> PrefsUtil::GetAllPrefs() {
  std::vector<settings_api::PrefObject> prefs;
  for (const auto& [name, type] : GetAllowlistedKeys()) {
    // Goes through the virtual GetPref, so a subclass's changed answer shows up here too.
    if (std::optional<settings_api::PrefObject> pref = GetPref(name)) {
      prefs.push_back(std::move(*pref));
    }
  }
  return prefs;
}

PrefsUtil::SetPrefResult PrefsUtil::SetPref(const std::string& name,
                                            const base::Value& value) {
  const TypedPrefMap& keys = GetAllowlistedKeys();
  auto it = keys.find(name);
  PrefService* prefs = profile_->GetPrefs();
  // An unlisted name is not looked up in the store, so a registered but unserved key gets the same
  // kPrefNotFound as an unknown one.
  const PrefService::Preference* pref =
      it == keys.end() ? nullptr : prefs->FindPreference(name);
  if (!pref) {
    return SetPrefResult::kPrefNotFound;
  }
  if (!pref->IsUserModifiable()) {
    return SetPrefResult::kPrefNotModifiable;
  }
  if (!MatchesAllowlistedType(it->second, value)) {
    return SetPrefResult::kPrefTypeMismatch;
  }
  // The page's type is coarser than the stored one: 2.0 sent for an integer preference passes the
  // check above and is stored as 2.
  std::optional<base::Value> stored = AsRegisteredType(pref->GetType(), value);
  if (!stored) {
    return SetPrefResult::kPrefTypeMismatch;
  }
  prefs->Set(name, *stored);
  return SetPrefResult::kSuccess;
}

}  // namespace extensions
