// Readings of Palisar rules shared by the browser and renderers, which get
// the rules as lists in the map's precedence order.
//
//   ContentSetting s = GetFingerprintingSettingFromRules(rules, url);
//
// Threading: pure functions; any thread.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_RULES_H_
#define COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_RULES_H_

#include <map>

#include "components/content_settings/core/common/content_settings.h"

class GURL;

namespace url {
class Origin;
}

namespace pelva_palisar {

// The first rule (in the given order) whose primary pattern matches `url`,
// skipping old rules with the "https://balanced" secondary pattern; its
// value, or CONTENT_SETTING_DEFAULT when there is none or it is out of range.
ContentSetting GetFingerprintingSettingFromRules(
    const ContentSettingsForOneType& rules,
    const GURL& url);

// The URL form of the first-party marker: the secondary URL under which a
// renderer reads the first-party half of cosmetic filtering. It names no
// real host; the browser stores that half under the marker's pattern.
inline constexpr char kFirstPartyMarkerUrl[] = "https://firstParty/";

// The value of the first rule of `webcompat_type` whose primary pattern
// matches `url`; CONTENT_SETTING_DEFAULT when the type has no list, no rule
// matches or the value is out of range.
ContentSetting FindWebcompatSettingInRules(
    const std::map<ContentSettingsType, ContentSettingsForOneType>&
        webcompat_rules,
    const GURL& url,
    ContentSettingsType webcompat_type);

// The fingerprinting-protection level of a page for one web feature.
enum class VremmingLevel {
  kBalanced = 0,
  kOff = 1,
  kMaximum = 2,
};

// The rules a frame's renderer holds for the level rule, each list in
// precedence order.
struct VremmingRules {
  VremmingRules();
  VremmingRules(VremmingRules&&);
  VremmingRules& operator=(VremmingRules&&);
  ~VremmingRules();

  ContentSettingsForOneType palisar_rules;         // type 126
  ContentSettingsForOneType fingerprinting_rules;  // type 125
  // Per webcompat type (132 to 149).
  std::map<ContentSettingsType, ContentSettingsForOneType> webcompat_rules;
};

// The level of a frame with origin `origin` for the feature of
// `webcompat_type`. Null `rules` (the frame has none yet): balanced.
VremmingLevel GetVremmingLevel(const VremmingRules* rules,
                               const url::Origin& origin,
                               ContentSettingsType webcompat_type);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_RULES_H_
