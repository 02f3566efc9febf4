// One filter-list subscription as local state keeps it under
// "pelva.ad_block.list_subscriptions", keyed by the list URL's spec, and
// its conversion from and to that dictionary.
//
//   std::optional<SubscriptionInfo> info =
//       SubscriptionInfoFromDict(url, dict);  // never fails on bad input
//   base::Value::Dict stored = SubscriptionInfoToDict(*info);
//
// A copyable value; the functions are pure.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_INFO_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_INFO_H_

#include <cstdint>
#include <optional>
#include <string>

#include "base/time/time.h"
#include "base/values.h"
#include "url/gurl.h"

namespace pelva_palisar {

// Hours between refreshes unless the list says otherwise.
inline constexpr uint16_t kSubscriptionDefaultExpiresHours = 168;
// Longer intervals in the preference do not read back.
inline constexpr int kSubscriptionMaxExpiresHours = 336;

struct SubscriptionInfo {
  SubscriptionInfo();
  SubscriptionInfo(const SubscriptionInfo&);
  SubscriptionInfo& operator=(const SubscriptionInfo&);
  ~SubscriptionInfo();

  GURL subscription_url;
  // When the last attempt, successful or not, ended; null before any.
  base::Time last_update_attempt;
  base::Time last_successful_update_attempt;
  bool enabled = false;
  std::optional<std::string> homepage;
  // The first title a version of the list gave.
  std::optional<std::string> title;
  uint16_t expires = kSubscriptionDefaultExpiresHours;
};

// The record of `url` from its stored dictionary. Keys convert in a fixed
// order; a missing key keeps its default and a wrongly typed value stops
// the conversion there, later fields keeping their defaults.
SubscriptionInfo SubscriptionInfoFromDict(const GURL& url,
                                          const base::Value::Dict& dict);

// The dictionary written for `info`; "homepage" and "title" only when known.
base::Value::Dict SubscriptionInfoToDict(const SubscriptionInfo& info);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_INFO_H_
