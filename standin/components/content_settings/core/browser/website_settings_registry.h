// The process-wide table of setting types. ContentSettingsRegistry fills it
// on first use (the platform's types, then the embedder's); nothing changes it
// afterwards outside tests.
//
//   const WebsiteSettingsInfo* info =
//       WebsiteSettingsRegistry::GetInstance()->GetByName("cookies");
//
// Threading: built under a thread-safe static on first use; read from any
// thread afterwards.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_WEBSITE_SETTINGS_REGISTRY_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_WEBSITE_SETTINGS_REGISTRY_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "components/content_settings/core/browser/website_settings_info.h"

namespace content_settings {

class WebsiteSettingsRegistry {
 public:
  // Platforms a type exists on (a bit mask).
  enum Platform : uint32_t {
    PLATFORM_WINDOWS = 1 << 0,
    PLATFORM_LINUX = 1 << 1,
    PLATFORM_CHROMEOS = 1 << 2,
    PLATFORM_MAC = 1 << 3,
    PLATFORM_ANDROID = 1 << 4,
    PLATFORM_IOS = 1 << 5,
    PLATFORM_FUCHSIA = 1 << 6,
    DESKTOP = PLATFORM_WINDOWS | PLATFORM_LINUX | PLATFORM_CHROMEOS |
              PLATFORM_MAC | PLATFORM_FUCHSIA,
    ALL_PLATFORMS = DESKTOP | PLATFORM_ANDROID | PLATFORM_IOS,
  };

  static WebsiteSettingsRegistry* GetInstance();

  WebsiteSettingsRegistry(const WebsiteSettingsRegistry&) = delete;
  WebsiteSettingsRegistry& operator=(const WebsiteSettingsRegistry&) = delete;

  // Null when the type is not registered.
  const WebsiteSettingsInfo* Get(ContentSettingsType type) const;
  const WebsiteSettingsInfo* GetByName(std::string_view name) const;

  // Null (and nothing registered) when `platform` excludes the running one.
  // REQUIRES: `type` and `name` are not registered yet (checked).
  const WebsiteSettingsInfo* Register(
      ContentSettingsType type,
      const std::string& name,
      base::Value initial_default_value,
      WebsiteSettingsInfo::SyncStatus sync_status,
      WebsiteSettingsInfo::LossyStatus lossy_status,
      WebsiteSettingsInfo::ScopingType scoping_type,
      uint32_t platform,
      WebsiteSettingsInfo::IncognitoBehavior incognito_behavior);
  void UnRegister(ContentSettingsType type);

  using Map =
      std::map<ContentSettingsType, std::unique_ptr<WebsiteSettingsInfo>>;
  Map::const_iterator begin() const { return infos_.begin(); }
  Map::const_iterator end() const { return infos_.end(); }

  // The platform this process runs as (the stand-in runs as macOS).
  static constexpr uint32_t kRunningPlatform = PLATFORM_MAC;

  // Use GetInstance(); public for its static storage only.
  WebsiteSettingsRegistry();
  ~WebsiteSettingsRegistry();

 private:
  friend class ContentSettingsRegistry;
  void ResetForTesting();

  Map infos_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_WEBSITE_SETTINGS_REGISTRY_H_
