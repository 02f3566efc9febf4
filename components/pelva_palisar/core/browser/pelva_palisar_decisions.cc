/*
 * Answers questions from a site's stored settings, the feature flags and, for upgrades, an
 * exceptions service. The settings questions pass their gates first, Palisar being up among them,
 * and then map the stored setting to an answer. The referrer question reads no settings: the
 * caller passes in whether Palisar is up and referrers are allowed.
 */
#include "components/pelva_palisar/core/browser/pelva_palisar_decisions.h"

#include "base/feature_list.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_palisar {
namespace {

bool IsHttpOrHttpsOrEmpty(const GURL& url) {
  return url.is_empty() || url.SchemeIsHTTPOrHTTPS();
}

}  // namespace

bool ShouldUpgradeToHttps(
    HostContentSettingsMap* map,
    const GURL& url,
    const https_upgrade_exceptions::HttpsUpgradeExceptionsService*
        https_upgrade_exceptions_service) {
  // The service is tested for null first because the ASK case below dereferences it.
  if (!https_upgrade_exceptions_service ||
      !base::FeatureList::IsEnabled(net::features::kPelvaHttpsByDefault) ||
      !IsHttpOrHttpsOrEmpty(url) || !GetPelvaPalisarEnabled(map, url)) {
    return false;
  }
  switch (map->GetContentSetting(url, GURL(),
                                 ContentSettingsType::PELVA_HTTPS_UPGRADE)) {
    case CONTENT_SETTING_BLOCK:
      return true;
    case CONTENT_SETTING_ASK:
      return https_upgrade_exceptions_service->CanUpgradeToHTTPS(url);
    default:
      return false;
  }
}

bool ShouldForceHttps(HostContentSettingsMap* map, const GURL& url) {
  return IsHttpOrHttpsOrEmpty(url) && GetPelvaPalisarEnabled(map, url) &&
         map->GetContentSetting(url, GURL(),
                                ContentSettingsType::PELVA_HTTPS_UPGRADE) ==
             CONTENT_SETTING_BLOCK;
}

DomainBlockingType GetDomainBlockingType(HostContentSettingsMap* map,
                                         const GURL& url) {
  if (!base::FeatureList::IsEnabled(features::kPelvaDomainBlock) ||
      !GetPelvaPalisarEnabled(map, url)) {
    return DomainBlockingType::kNone;
  }
  // With the feature on, an extension page skips the ads check; GetCosmeticFilteringControlType
  // then reports BLOCK for it, so the answer is kAggressive.
  const bool extension_blocking =
      base::FeatureList::IsEnabled(features::kPelvaExtensionNetworkBlocking) &&
      url.SchemeIs("chrome-extension");
  // Allowed ads win over any cosmetic mode, so this comes before the switch.
  if (!extension_blocking &&
      map->GetContentSetting(url, GURL(), ContentSettingsType::PELVA_ADS) ==
          CONTENT_SETTING_ALLOW) {
    return DomainBlockingType::kNone;
  }
  switch (GetCosmeticFilteringControlType(map, url)) {
    case ControlType::BLOCK:
      return DomainBlockingType::kAggressive;
    case ControlType::BLOCK_THIRD_PARTY:
      return base::FeatureList::IsEnabled(
                 net::features::kPelvaFirstPartyEphemeralStorage) &&
                     base::FeatureList::IsEnabled(
                         features::kPelvaDomainBlock1PES)
                 ? DomainBlockingType::k1PES
                 : DomainBlockingType::kNone;
    default:
      return DomainBlockingType::kNone;
  }
}

bool ReferrerCapForRequest(bool allow_referrers,
                           bool palisar_up,
                           const GURL& referrer_url,
                           const GURL& request_url,
                           content::Referrer* output_referrer) {
  if (allow_referrers || !palisar_up || referrer_url.is_empty()) {
    return false;
  }
  const url::Origin referrer_origin = url::Origin::Create(referrer_url);
  if (referrer_origin == url::Origin::Create(request_url)) {
    return false;
  }
  GURL capped;
  // A data: page, for one, has an opaque origin, which gives no URL to send, so the referrer
  // becomes empty.
  if (referrer_origin.opaque()) {
    capped = GURL();
  } else if (referrer_url.SchemeIsFile()) {
    capped = GURL("file:///");
  } else {
    capped = referrer_origin.GetURL();
  }
  *output_referrer = content::Referrer::SanitizeForRequest(
      request_url,
      content::Referrer(
          capped,
          network::mojom::ReferrerPolicy::kStrictOriginWhenCrossOrigin));
  // True even if sanitising left nothing: the empty referrer is then the replacement.
  return true;
}

bool UrlsHaveSameOrigin(const GURL& a, const GURL& b) {
  return url::Origin::Create(a) == url::Origin::Create(b);
}

}  // namespace pelva_palisar
