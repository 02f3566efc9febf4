// The process-wide table of content-setting types (setting types whose values
// are ContentSetting). Building it on first use registers the platform's
// types and then the embedder's (its registration step, installed at
// start-up), in both this table and WebsiteSettingsRegistry.
//
//   const ContentSettingsInfo* info =
//       ContentSettingsRegistry::GetInstance()->Get(
//           ContentSettingsType::COOKIES);
//
// Threading: built under a thread-safe static on first use; read from any
// thread afterwards. ResetForTesting() rebuilds it (tests only, while no
// other thread reads it).

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_REGISTRY_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_REGISTRY_H_

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "components/content_settings/core/browser/content_settings_info.h"
#include "components/content_settings/core/browser/website_settings_info.h"
#include "components/content_settings/core/browser/website_settings_registry.h"

namespace content_settings {

class ContentSettingsRegistry {
 public:
  static ContentSettingsRegistry* GetInstance();

  ContentSettingsRegistry(const ContentSettingsRegistry&) = delete;
  ContentSettingsRegistry& operator=(const ContentSettingsRegistry&) = delete;

  // Null when the type is not a registered content-setting type.
  const ContentSettingsInfo* Get(ContentSettingsType type) const;

  // Registers in both registries. REQUIRES: `type` is not registered.
  void Register(
      ContentSettingsType type,
      const std::string& name,
      ContentSetting initial_default_value,
      WebsiteSettingsInfo::SyncStatus sync_status,
      std::vector<std::string> allowlisted_schemes,
      std::set<ContentSetting> valid_settings,
      WebsiteSettingsInfo::ScopingType scoping_type,
      uint32_t platform,
      WebsiteSettingsInfo::IncognitoBehavior incognito_behavior,
      ContentSettingsInfo::ExceptionsSecureOrInsecure origin_restriction);
  // Removes from both registries.
  void UnRegister(ContentSettingsType type);

  using Map =
      std::map<ContentSettingsType, std::unique_ptr<ContentSettingsInfo>>;
  Map::const_iterator begin() const { return infos_.begin(); }
  Map::const_iterator end() const { return infos_.end(); }

  // Empties both registries and registers everything again, so a test can
  // see the registration under other features.
  void ResetForTesting();

  // The embedder's types, registered after the platform's each time the
  // registry is built; it may also unregister and re-register platform types.
  using EmbedderRegistration = void (*)(ContentSettingsRegistry& registry);
  // REQUIRES: the registry is not built yet, unless `registration` is the one
  // already installed (installing it again is a no-op).
  static void SetEmbedderRegistration(EmbedderRegistration registration);

  // Use GetInstance(); public for its static storage only.
  explicit ContentSettingsRegistry(WebsiteSettingsRegistry* website_settings);
  ~ContentSettingsRegistry();

 private:
  void Init();

  WebsiteSettingsRegistry* const website_settings_registry_;
  Map infos_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_REGISTRY_H_
