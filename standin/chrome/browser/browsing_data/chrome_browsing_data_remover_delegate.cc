/*
 * Carries out the browser layer's share of a browsing-data removal. A request is recorded first;
 * if its mask has the content-settings bit, a pass over the profile's settings map follows, and
 * the callback runs before the call returns. The pass walks the registered setting types and
 * erases the entries that get through its source, time and filter checks.
 */
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate.h"

#include <utility>

#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/website_settings_registry.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/browsing_data_filter_builder.h"
#include "content/public/browser/browsing_data_remover.h"
#include "url/gurl.h"

ChromeBrowsingDataRemoverDelegate::ChromeBrowsingDataRemoverDelegate(
    content::BrowserContext* context)
    : context_(context) {}

ChromeBrowsingDataRemoverDelegate::~ChromeBrowsingDataRemoverDelegate() =
    default;

void ChromeBrowsingDataRemoverDelegate::RemoveEmbedderData(
    const base::Time& delete_begin,
    const base::Time& delete_end,
    uint64_t remove_mask,
    content::BrowsingDataFilterBuilder* filter_builder,
    uint64_t origin_type_mask,
    base::OnceCallback<void(uint64_t failed_data_types)> callback) {
  // Recorded before the mask is looked at, so requests that erase nothing here are listed too. Of
  // the filter, only its presence is kept.
  removals_.push_back({delete_begin, delete_end, remove_mask, origin_type_mask,
                       filter_builder != nullptr});
  if (remove_mask & content::BrowsingDataRemover::DATA_TYPE_CONTENT_SETTINGS) {
    RemoveContentSettings(delete_begin, delete_end, filter_builder);
  }
  std::move(callback).Run(0);
}

void ChromeBrowsingDataRemoverDelegate::RemoveContentSettings(
    const base::Time& delete_begin,
    const base::Time& delete_end,
    content::BrowsingDataFilterBuilder* filter) {
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(context_);
  if (!map) {
    return;
  }
  // Without a time limit the modified time is not looked at, so a setting that has none recorded
  // goes as well.
  const bool all_time =
      delete_begin.is_null() && (delete_end.is_null() || delete_end.is_max());
  for (const auto& [type, info] :
       *content_settings::WebsiteSettingsRegistry::GetInstance()) {
    for (const ContentSettingPatternSource& setting :
         map->GetSettingsForOneType(type)) {
      // The user's own rules of this profile: not policy, not defaults, not
      // those an off-the-record profile inherits.
      if (setting.source != content_settings::ProviderType::kPrefProvider ||
          setting.incognito != map->IsOffTheRecord()) {
        continue;
      }
      const base::Time modified = setting.metadata.last_modified;
      // The range is half-open: for 10:00 to 11:00, a setting modified at 10:00 goes and one
      // modified at 11:00 stays. A null end leaves the range open above.
      if (!all_time &&
          (modified < delete_begin ||
           (!delete_end.is_null() && modified >= delete_end))) {
        continue;
      }
      if (filter && !filter->MatchesAllOriginsAndDomains() &&
          !filter->MatchesURL(
              GURL("https://" + setting.primary_pattern.GetHost() + "/"))) {
        continue;
      }
      // An empty value clears the rule for this pair of patterns instead of storing one.
      map->SetWebsiteSettingCustomScope(setting.primary_pattern,
                                        setting.secondary_pattern, type,
                                        base::Value());
    }
  }
}
