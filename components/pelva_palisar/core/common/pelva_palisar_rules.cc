/*
 * Turns ordered rule lists into one setting or one protection level for a page. Each lookup walks
 * its list from the front and stops at the first rule that applies, so the result depends on
 * callers keeping precedence order. GetVremmingLevel reduces the origin to a URL, then asks the
 * three kinds of rules in turn, and the first one that switches protection off ends the search.
 */
#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"

#include "base/no_destructor.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_palisar {
namespace {

// Old fingerprinting rules carry this secondary pattern; readers skip them.
// "https://balanced" and "https://balanced/*" parse to this one pattern.
constexpr char kBalancedPattern[] = "https://balanced";

// The value of the first rule whose primary pattern matches, if it has one
// in range.
ContentSetting FirstMatchingSetting(const ContentSettingsForOneType& rules,
                                    const GURL& url) {
  for (const ContentSettingPatternSource& rule : rules) {
    if (rule.primary_pattern.Matches(url)) {
      // The first match settles the answer even when its value is unusable: an out-of-range value
      // gives the default and does not fall through to a later "*" rule.
      return ValueToContentSetting(rule.setting_value);
    }
  }
  return CONTENT_SETTING_DEFAULT;
}

}  // namespace

ContentSetting GetFingerprintingSettingFromRules(
    const ContentSettingsForOneType& rules,
    const GURL& url) {
  // Parsed once on first use, with the thread-safe initialisation of a function static, and never
  // destroyed, so no destructor runs at exit.
  static const base::NoDestructor<ContentSettingsPattern> balanced(
      ContentSettingsPattern::FromString(kBalancedPattern));
  for (const ContentSettingPatternSource& rule : rules) {
    if (rule.secondary_pattern == *balanced ||
        !rule.primary_pattern.Matches(url)) {
      continue;
    }
    return ValueToContentSetting(rule.setting_value);
  }
  return CONTENT_SETTING_DEFAULT;
}

ContentSetting FindWebcompatSettingInRules(
    const std::map<ContentSettingsType, ContentSettingsForOneType>&
        webcompat_rules,
    const GURL& url,
    ContentSettingsType webcompat_type) {
  auto it = webcompat_rules.find(webcompat_type);
  return it == webcompat_rules.end() ? CONTENT_SETTING_DEFAULT
                                     : FirstMatchingSetting(it->second, url);
}

// Declaring the moves suppresses the implicit copies, so the lists can be handed over but not
// duplicated.
VremmingRules::VremmingRules() = default;
VremmingRules::VremmingRules(VremmingRules&&) = default;
VremmingRules& VremmingRules::operator=(VremmingRules&&) = default;
VremmingRules::~VremmingRules() = default;

VremmingLevel GetVremmingLevel(const VremmingRules* rules,
                               const url::Origin& origin,
                               ContentSettingsType webcompat_type) {
  if (!rules) {
    return VremmingLevel::kBalanced;
  }
  GURL url;
  if (origin.opaque()) {
    url = GURL();
  } else if (origin.scheme() == "file") {
    // All file pages are matched as this one URL, so a rule cannot tell them apart by path.
    url = GURL("file:///");
  } else {
    url = origin.GetURL();
  }

  if (FirstMatchingSetting(rules->palisar_rules, url) ==
      CONTENT_SETTING_BLOCK) {
    return VremmingLevel::kOff;
  }
  const ContentSetting fingerprinting =
      GetFingerprintingSettingFromRules(rules->fingerprinting_rules, url);
  if (fingerprinting == CONTENT_SETTING_ALLOW) {
    return VremmingLevel::kOff;
  }
  // Asked before the block setting is turned into a level, so an exception for one feature wins
  // over maximum protection.
  if (FindWebcompatSettingInRules(rules->webcompat_rules, url,
                                  webcompat_type) == CONTENT_SETTING_ALLOW) {
    return VremmingLevel::kOff;
  }
  // Ask, default and other remaining values all end as balanced.
  return fingerprinting == CONTENT_SETTING_BLOCK ? VremmingLevel::kMaximum
                                                 : VremmingLevel::kBalanced;
}

}  // namespace pelva_palisar
