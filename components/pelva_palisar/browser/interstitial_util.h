// What the system's interstitial pages share: the commands their script
// sends (the text of a small decimal integer, or the quoted
// "pageLoadComplete" notice), their localised strings with the request's
// origin, and their metrics helper.
//
//   if (std::optional<int> command = ParseInterstitialCommand(text)) ...
//   AddInterstitialStrings(kStrings, request_url, strings);
//
// Pure functions; the strings need the shared resource bundle (UI thread).

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_INTERSTITIAL_UTIL_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_INTERSTITIAL_UTIL_H_

#include <memory>
#include <optional>
#include <string_view>

#include "base/containers/span.h"
#include "base/values.h"
#include "components/security_interstitials/core/metrics_helper.h"

class GURL;

namespace pelva_palisar {

// A strings-dictionary key and the message that fills it.
struct InterstitialString {
  const char* key;
  int message_id;
};

// Commands run from 0 to this; anything above is no command of a page.
inline constexpr int kMaxInterstitialCommand = 99;

// The command of `text`: digits only (no sign, space or other character),
// at most kMaxInterstitialCommand. None for the page-load notice and for
// anything else.
std::optional<int> ParseInterstitialCommand(std::string_view text);

// Each key with its localised text, and "domain" with the serialised origin
// of `request_url` ("null" for an opaque one).
void AddInterstitialStrings(base::span<const InterstitialString> texts,
                            const GURL& request_url,
                            base::Value::Dict& strings);

std::unique_ptr<security_interstitials::MetricsHelper>
MakeInterstitialMetricsHelper(const GURL& request_url,
                              std::string_view metric_prefix);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_INTERSTITIAL_UTIL_H_
