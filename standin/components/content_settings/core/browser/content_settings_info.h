// The extra facts of a setting type whose values are ContentSetting: which
// values are valid, which schemes are always allowed, and where exceptions
// may be set.
//
// Immutable after registration; owned by ContentSettingsRegistry; any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_INFO_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_INFO_H_

#include <set>
#include <string>
#include <vector>

#include "components/content_settings/core/common/content_settings.h"

namespace content_settings {

class WebsiteSettingsInfo;

class ContentSettingsInfo {
 public:
  enum ExceptionsSecureOrInsecure {
    EXCEPTIONS_ON_SECURE_AND_INSECURE_ORIGINS,
    EXCEPTIONS_ON_SECURE_ORIGINS_ONLY,
  };

  // `website_settings_info` must outlive this object (both live in the
  // process-wide registries).
  ContentSettingsInfo(const WebsiteSettingsInfo* website_settings_info,
                      std::vector<std::string> allowlisted_schemes,
                      std::set<ContentSetting> valid_settings,
                      ExceptionsSecureOrInsecure origin_restriction);
  ContentSettingsInfo(const ContentSettingsInfo&) = delete;
  ContentSettingsInfo& operator=(const ContentSettingsInfo&) = delete;
  ~ContentSettingsInfo();

  const WebsiteSettingsInfo* website_settings_info() const {
    return website_settings_info_;
  }
  const std::vector<std::string>& allowlisted_schemes() const {
    return allowlisted_schemes_;
  }
  bool IsSettingValid(ContentSetting setting) const {
    return valid_settings_.contains(setting);
  }
  bool IsDefaultSettingValid(ContentSetting setting) const;
  ExceptionsSecureOrInsecure origin_restriction() const {
    return origin_restriction_;
  }

 private:
  const WebsiteSettingsInfo* const website_settings_info_;
  const std::vector<std::string> allowlisted_schemes_;
  const std::set<ContentSetting> valid_settings_;
  const ExceptionsSecureOrInsecure origin_restriction_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_INFO_H_
