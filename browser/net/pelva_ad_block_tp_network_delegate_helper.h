// The ad-block check of the before-URL-request list: asks the filter lists
// on the ad-block task runner whether a sub-resource request (or any
// WebSocket) may start, records the answer in the request's record,
// reports a block to the page, and checks a request whose host is a DNS
// alias once more under its canonical name.
//
//   handler lists: ..., base::BindRepeating(&OnBeforeURLRequestAdBlockTP), ...
//
// Threading: the UI thread; the checks run on the ad-block task runner,
// which the record is handed to and back from.

#ifndef BROWSER_NET_PELVA_AD_BLOCK_TP_NETWORK_DELEGATE_HELPER_H_
#define BROWSER_NET_PELVA_AD_BLOCK_TP_NETWORK_DELEGATE_HELPER_H_

#include <memory>
#include <optional>

#include "browser/net/pelva_request_handler.h"
#include "browser/net/pelva_request_info.h"
#include "url/gurl.h"

namespace pelva_palisar {
class AdBlockService;
}

namespace pelva {

inline constexpr char kShouldBlockRequestHistogram[] =
    "Pelva.Adblock.ShouldBlockRequest";
inline constexpr char kCnameResolutionTimeHistogram[] =
    "Pelva.PalisarCNAMEBlocking.TotalResolutionTime";

// What one check of a request found, carried into its second check.
struct AdBlockMatchFlags {
  bool matched_rule = false;
  bool matched_exception = false;
  bool matched_important = false;
};

// 0 when the request is not checked; else -1, and `next_callback` runs
// once, after the last check.
int OnBeforeURLRequestAdBlockTP(const ResponseCallback& next_callback,
                                std::shared_ptr<PelvaRequestInfo> ctx);

// One check; on the ad-block task runner. `canonical_url` replaces the
// request's URL for the second check.
AdBlockMatchFlags ShouldBlockRequestOnTaskRunner(
    pelva_palisar::AdBlockService* service,
    std::shared_ptr<PelvaRequestInfo> ctx,
    AdBlockMatchFlags flags,
    std::optional<GURL> canonical_url);

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_AD_BLOCK_TP_NETWORK_DELEGATE_HELPER_H_
