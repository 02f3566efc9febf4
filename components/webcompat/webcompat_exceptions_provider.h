// A read-only content-settings provider that shows the webcompat exceptions
// as allow rules (pattern, wildcard) of the webcompat types. Every profile's
// map has one, under provider type 11, so a user's own rule wins over an
// exception and an exception over the default.
//
//   RegisterWebcompatExceptionsProvider(map);
//
// Threading: stateless; reads the service under its lock from any thread.

#ifndef COMPONENTS_WEBCOMPAT_WEBCOMPAT_EXCEPTIONS_PROVIDER_H_
#define COMPONENTS_WEBCOMPAT_WEBCOMPAT_EXCEPTIONS_PROVIDER_H_

#include "components/content_settings/core/browser/content_settings_provider.h"

class HostContentSettingsMap;

namespace webcompat {

class WebcompatExceptionsService;

class WebcompatExceptionsProvider : public content_settings::ProviderInterface {
 public:
  // Reads `service` when given (tests), else the process's instance, if any.
  explicit WebcompatExceptionsProvider(
      const WebcompatExceptionsService* service = nullptr);
  ~WebcompatExceptionsProvider() override;

  // The off-the-record flag is ignored: exceptions hold in every profile.
  std::unique_ptr<content_settings::RuleIterator> GetRuleIterator(
      ContentSettingsType type,
      bool off_the_record) const override;
  // The first exception of `type` matching `primary_url`; the secondary URL
  // is ignored.
  std::unique_ptr<content_settings::Rule> GetRule(
      const GURL& primary_url,
      const GURL& secondary_url,
      ContentSettingsType type,
      bool off_the_record) const override;
  bool SetWebsiteSetting(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsType type,
      base::Value&& value,
      const content_settings::ContentSettingConstraints& constraints) override;
  void ClearAllContentSettingsRules(ContentSettingsType type) override {}

 private:
  const WebcompatExceptionsService* service() const;

  const WebcompatExceptionsService* const service_for_testing_;
};

// Adds the provider to a newly built map.
void RegisterWebcompatExceptionsProvider(
    HostContentSettingsMap* map,
    const WebcompatExceptionsService* service = nullptr);

}  // namespace webcompat

#endif  // COMPONENTS_WEBCOMPAT_WEBCOMPAT_EXCEPTIONS_PROVIDER_H_
