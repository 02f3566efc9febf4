// A request's referrer: the referring URL and the policy that limits what of
// it the request may carry.
//
//   content::Referrer sent = content::Referrer::SanitizeForRequest(
//       request_url, content::Referrer(page_url, policy));
//
// Copyable value; any thread.

#ifndef CONTENT_PUBLIC_COMMON_REFERRER_H_
#define CONTENT_PUBLIC_COMMON_REFERRER_H_

#include "services/network/public/mojom/referrer_policy.h"
#include "url/gurl.h"

namespace content {

struct Referrer {
  Referrer();
  Referrer(const GURL& url, network::mojom::ReferrerPolicy policy);

  // The referrer `request` may carry under the policy: nothing for a request
  // that is not http(s) or an empty referrer; otherwise the referring URL
  // without fragment and credentials, reduced to its origin or dropped as the
  // policy says. A referrer without a network origin (a "file:" URL) is
  // never reduced further than the text given.
  static Referrer SanitizeForRequest(const GURL& request,
                                     const Referrer& referrer);

  GURL url;
  network::mojom::ReferrerPolicy policy =
      network::mojom::ReferrerPolicy::kDefault;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_COMMON_REFERRER_H_
