// What the framework knows about one setting type: its name (which names its
// stored preferences), initial default, and how rules of it are scoped,
// synced and carried into off-the-record profiles.
//
// Immutable after registration; owned by WebsiteSettingsRegistry; any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_WEBSITE_SETTINGS_INFO_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_WEBSITE_SETTINGS_INFO_H_

#include <string>

#include "base/values.h"
#include "components/content_settings/core/common/content_settings_types.h"

namespace content_settings {

class WebsiteSettingsInfo {
 public:
  enum SyncStatus { SYNCABLE, UNSYNCABLE };
  enum LossyStatus { LOSSY, NOT_LOSSY };
  enum ScopingType {
    // A rule has a primary pattern only (the top-level origin).
    TOP_ORIGIN_ONLY_SCOPE,
    // Primary: the requesting origin; secondary: exceptions by top origin.
    REQUESTING_ORIGIN_WITH_TOP_ORIGIN_EXCEPTIONS_SCOPE,
    REQUESTING_AND_TOP_ORIGIN_SCOPE,
  };
  enum IncognitoBehavior {
    INHERIT_IN_INCOGNITO,
    // Carries only settings no more permissive than the type's default.
    INHERIT_IF_LESS_PERMISSIVE,
    DONT_INHERIT_IN_INCOGNITO,
  };

  WebsiteSettingsInfo(ContentSettingsType type,
                      const std::string& name,
                      base::Value initial_default_value,
                      SyncStatus sync_status,
                      LossyStatus lossy_status,
                      ScopingType scoping_type,
                      IncognitoBehavior incognito_behavior);
  WebsiteSettingsInfo(const WebsiteSettingsInfo&) = delete;
  WebsiteSettingsInfo& operator=(const WebsiteSettingsInfo&) = delete;
  ~WebsiteSettingsInfo();

  ContentSettingsType type() const { return type_; }
  const std::string& name() const { return name_; }
  // "profile.content_settings.exceptions.<name>"
  const std::string& pref_name() const { return pref_name_; }
  // "profile.default_content_setting_values.<name>"
  const std::string& default_value_pref_name() const {
    return default_value_pref_name_;
  }
  const base::Value& initial_default_value() const {
    return initial_default_value_;
  }
  SyncStatus sync_status() const { return sync_status_; }
  LossyStatus lossy_status() const { return lossy_status_; }
  ScopingType scoping_type() const { return scoping_type_; }
  IncognitoBehavior incognito_behavior() const { return incognito_behavior_; }
  // Profile-registry flags for the type's preferences.
  uint32_t GetPrefRegistrationFlags() const;

 private:
  const ContentSettingsType type_;
  const std::string name_;
  const std::string pref_name_;
  const std::string default_value_pref_name_;
  const base::Value initial_default_value_;
  const SyncStatus sync_status_;
  const LossyStatus lossy_status_;
  const ScopingType scoping_type_;
  const IncognitoBehavior incognito_behavior_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_WEBSITE_SETTINGS_INFO_H_
