/*
 * Turns one page message into a command number, fills a page's string dictionary and builds the
 * metrics object. The steps share no state, so a caller can run them in any order.
 */
#include "components/pelva_palisar/browser/interstitial_util.h"

#include <string>

#include "base/strings/utf_string_conversions.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_palisar {

std::optional<int> ParseInterstitialCommand(std::string_view text) {
  // Bounded before the digits are summed: no overflow on long input.
  if (text.empty() || text.size() > 2) {
    // The limit is on length, not value: "007" is refused though "07" gives 7.
    return std::nullopt;
  }
  int command = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    // "42" runs 0, 4, then 4 * 10 + 2 = 42.
    command = command * 10 + (c - '0');
  }
  if (command > kMaxInterstitialCommand) {
    return std::nullopt;
  }
  return command;
}

void AddInterstitialStrings(base::span<const InterstitialString> texts,
                            const GURL& request_url,
                            base::Value::Dict& strings) {
  for (const InterstitialString& text : texts) {
    strings.Set(text.key,
                base::UTF16ToUTF8(l10n_util::GetStringUTF16(text.message_id)));
  }
  // Written after the loop, so a "domain" key in `texts` would be overwritten.
  strings.Set("domain", url::Origin::Create(request_url).Serialize());
}

std::unique_ptr<security_interstitials::MetricsHelper>
MakeInterstitialMetricsHelper(const GURL& request_url,
                              std::string_view metric_prefix) {
  security_interstitials::MetricsHelper::ReportDetails details;
  details.metric_prefix = std::string(metric_prefix);
  return std::make_unique<security_interstitials::MetricsHelper>(request_url,
                                                                 details);
}

}  // namespace pelva_palisar
