/*
 * Answers content-settings lookups from the patterns the exceptions service holds at that moment.
 * Both lookups find the service through service(), take a copy of the type's patterns and turn
 * them into rules with AllowRule. Nothing is cached here, so a newly loaded file shows at the next
 * lookup without registering again.
 */
#include "components/webcompat/webcompat_exceptions_provider.h"

#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/webcompat/webcompat_exceptions_service.h"
#include "url/gurl.h"

namespace webcompat {
namespace {

content_settings::Rule AllowRule(const ContentSettingsPattern& pattern) {
  return content_settings::Rule(pattern, ContentSettingsPattern::Wildcard(),
                                base::Value(CONTENT_SETTING_ALLOW));
}

}  // namespace

WebcompatExceptionsProvider::WebcompatExceptionsProvider(
    const WebcompatExceptionsService* service)
    : service_for_testing_(service) {}

WebcompatExceptionsProvider::~WebcompatExceptionsProvider() = default;

// Looked up at each call, not in the constructor, so a provider registered before GetInstance()
// has run starts giving rules once the instance exists.
const WebcompatExceptionsService* WebcompatExceptionsProvider::service() const {
  return service_for_testing_
             ? service_for_testing_
             : WebcompatExceptionsService::GetInstanceIfExists();
}

std::unique_ptr<content_settings::RuleIterator>
WebcompatExceptionsProvider::GetRuleIterator(ContentSettingsType type,
                                             bool off_the_record) const {
  const WebcompatExceptionsService* exceptions = service();
  if (!exceptions) {
    return nullptr;
  }
  std::vector<content_settings::Rule> rules;
  for (const ContentSettingsPattern& pattern : exceptions->GetPatterns(type)) {
    rules.push_back(AllowRule(pattern));
  }
  return std::make_unique<content_settings::RuleIterator>(std::move(rules));
}

std::unique_ptr<content_settings::Rule> WebcompatExceptionsProvider::GetRule(
    const GURL& primary_url,
    const GURL& secondary_url,
    ContentSettingsType type,
    bool off_the_record) const {
  const WebcompatExceptionsService* exceptions = service();
  if (!exceptions) {
    return nullptr;
  }
  for (const ContentSettingsPattern& pattern : exceptions->GetPatterns(type)) {
    // The first match in file order wins, not the most specific. As every rule here allows, order
    // only decides which pattern is returned.
    if (pattern.Matches(primary_url)) {
      return std::make_unique<content_settings::Rule>(AllowRule(pattern));
    }
  }
  return nullptr;
}

bool WebcompatExceptionsProvider::SetWebsiteSetting(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value&& value,
    const content_settings::ContentSettingConstraints& constraints) {
  // False leaves `value` unmoved, so the map can offer it to another provider.
  return false;
}

void RegisterWebcompatExceptionsProvider(
    HostContentSettingsMap* map,
    const WebcompatExceptionsService* service) {
  // The map owns the provider, but `service` is a raw pointer and must outlive it.
  map->RegisterProvider(
      content_settings::ProviderType::kWebcompatExceptionsProvider,
      std::make_unique<WebcompatExceptionsProvider>(service));
}

}  // namespace webcompat
