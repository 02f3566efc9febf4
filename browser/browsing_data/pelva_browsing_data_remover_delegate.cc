/*
 * Surrounds the platform's removal with steps for the Palisar rules. Site-wide rules are first
 * copied out of the settings map, the base class then removes what the mask asks for, rules
 * changed within a limited time range are erased, and the copies are written back. The copy has to
 * come before the base call, which may delete the rules, and the write-back has to come last, or
 * the time-range step could erase the restored rules again. Copying and writing back happen
 * whatever the mask is; the time-range step needs the site settings bit.
 */
#include "browser/browsing_data/pelva_browsing_data_remover_delegate.h"

#include <map>
#include <utility>
#include <vector>

#include "base/no_destructor.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/content_settings/core/common/pelva_content_settings_types.h"
#include "content/public/browser/browsing_data_remover.h"

namespace {

// Parsed once, on first use, and never destroyed, so the reference stays valid for the life of the
// process.
const ContentSettingsPattern& BalancedPattern() {
  static const base::NoDestructor<ContentSettingsPattern> pattern(
      ContentSettingsPattern::FromString(content_settings::kBalancedMarker));
  return *pattern;
}

}  // namespace

// static
std::unique_ptr<ChromeBrowsingDataRemoverDelegate>
PelvaBrowsingDataRemoverDelegate::Create(content::BrowserContext* context) {
  return std::make_unique<PelvaBrowsingDataRemoverDelegate>(context);
}

PelvaBrowsingDataRemoverDelegate::PelvaBrowsingDataRemoverDelegate(
    content::BrowserContext* context)
    : ChromeBrowsingDataRemoverDelegate(context),
      profile_(Profile::FromBrowserContext(context)) {}

PelvaBrowsingDataRemoverDelegate::~PelvaBrowsingDataRemoverDelegate() =
    default;

void PelvaBrowsingDataRemoverDelegate::RemoveEmbedderData(
    const base::Time& delete_begin,
    const base::Time& delete_end,
    uint64_t remove_mask,
    content::BrowsingDataFilterBuilder* filter_builder,
    uint64_t origin_type_mask,
    base::OnceCallback<void(uint64_t failed_data_types)> callback) {
  using content_settings::GetPalisarContentSettingsTypes;
  using content_settings::ProviderType;

  // The user's site-wide Palisar settings, to be written back.
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(profile_);
  std::map<ContentSettingsType, std::vector<ContentSettingPatternSource>>
      saved;
  for (ContentSettingsType type : GetPalisarContentSettingsTypes()) {
    // Cookie rules are not saved, so even a site-wide one stays deleted after a removal of site
    // settings.
    if (type == ContentSettingsType::PELVA_COOKIES) {
      continue;
    }
    for (ContentSettingPatternSource& setting :
         map->GetSettingsForOneType(type)) {
      // Not those an off-the-record profile inherits: they are not its own.
      if (setting.source == ProviderType::kPrefProvider &&
          setting.incognito == map->IsOffTheRecord() &&
          setting.primary_pattern.MatchesAllHosts()) {
        saved[type].push_back(std::move(setting));
      }
    }
  }

  ChromeBrowsingDataRemoverDelegate::RemoveEmbedderData(
      delete_begin, delete_end, remove_mask, filter_builder, origin_type_mask,
      std::move(callback));

  // True for a range open at both ends, such as the base::Time() to base::Time::Max() that
  // ClearOnExit() passes.
  const bool all_time =
      delete_begin.is_null() && (delete_end.is_null() || delete_end.is_max());
  if ((remove_mask &
       content::BrowsingDataRemover::DATA_TYPE_CONTENT_SETTINGS) &&
      !all_time) {
    auto* provider = static_cast<content_settings::PelvaPrefProvider*>(
        map->GetProvider(ProviderType::kPrefProvider));
    for (ContentSettingsType type : GetPalisarContentSettingsTypes()) {
      for (const ContentSettingPatternSource& setting :
           map->GetSettingsForOneType(type)) {
        const base::Time modified = setting.metadata.last_modified;
        // The range is half-open: a rule changed exactly at delete_begin goes, one changed at
        // delete_end stays. A null end sets no upper limit.
        if (modified >= delete_begin &&
            (delete_end.is_null() || modified < delete_end)) {
          provider->SetWebsiteSetting(
              setting.primary_pattern, setting.secondary_pattern, type,
              base::Value(), content_settings::ContentSettingConstraints());
        }
      }
    }
  }

  for (auto& [type, settings] : saved) {
    for (ContentSettingPatternSource& setting : settings) {
      base::Value value;
      // For the old "balanced" rule the value stays empty, and writing an empty value deletes a
      // rule, so it is dropped here instead of restored.
      if (type != ContentSettingsType::PELVA_FINGERPRINTING_V2 ||
          setting.secondary_pattern != BalancedPattern()) {
        value = std::move(setting.setting_value);
      }
      // Written now, so the rule's time is that of the removal.
      map->SetWebsiteSettingCustomScope(setting.primary_pattern,
                                        setting.secondary_pattern, type,
                                        std::move(value));
    }
  }
}
