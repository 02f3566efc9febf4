// The settings page's view of preferences: only the keys of an allowlist are
// served, each told to the page with the allowlist's type, as a preference
// object that says who controls it; writes must carry a value of that type.
//
//   extensions::PrefsUtil prefs_util(profile);
//   std::optional<extensions::settings_api::PrefObject> pref =
//       prefs_util.GetPref("profile.cookie_controls_mode");
//
// Subclasses widen the allowlist or change an answer by overriding the two
// virtual functions. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/values.h"

class Profile;

namespace extensions {

namespace settings_api {

enum class PrefType { kBoolean, kNumber, kString, kUrl, kList, kDictionary };
enum class ControlledBy { kNone, kUserPolicy, kExtension };
enum class Enforcement { kNone, kEnforced, kRecommended, kParentSupervised };

// "BOOLEAN", "NUMBER", "STRING", "URL", "LIST" or "DICTIONARY".
const char* ToString(PrefType type);

struct PrefObject {
  PrefObject();
  PrefObject(PrefObject&&);
  PrefObject& operator=(PrefObject&&);
  ~PrefObject();

  // The page's form: "key", "type", "value", and "controlledBy" and
  // "enforcement" when set.
  base::Value::Dict ToValue() const;

  std::string key;
  PrefType type = PrefType::kBoolean;
  base::Value value;
  ControlledBy controlled_by = ControlledBy::kNone;
  Enforcement enforcement = Enforcement::kNone;
};

}  // namespace settings_api

class PrefsUtil {
 public:
  using TypedPrefMap = std::map<std::string, settings_api::PrefType>;

  enum class SetPrefResult {
    kSuccess,
    kPrefNotModifiable,
    kPrefNotFound,
    kPrefTypeMismatch,
  };

  // `profile` outlives the object.
  explicit PrefsUtil(Profile* profile);
  PrefsUtil(const PrefsUtil&) = delete;
  PrefsUtil& operator=(const PrefsUtil&) = delete;
  virtual ~PrefsUtil();

  // The platform's keys that the settings page uses, with their types.
  virtual const TypedPrefMap& GetAllowlistedKeys();

  // The page's object of `name`; nothing when it is not allowlisted or not
  // registered. A policy value makes it user-policy controlled and enforced,
  // an extension's value extension controlled and enforced.
  virtual std::optional<settings_api::PrefObject> GetPref(
      const std::string& name);

  // Every allowlisted and registered key's object, in key order.
  std::vector<settings_api::PrefObject> GetAllPrefs();

  // Writes `value` to `name`. Refused for a key the page is not served, a
  // policy-set key, and a value that is not of the allowlisted type or
  // cannot be stored as the registered one (a number of another kind is
  // converted when it is whole).
  SetPrefResult SetPref(const std::string& name, const base::Value& value);

  Profile* profile() const { return profile_; }

 private:
  const raw_ptr<Profile> profile_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_H_
