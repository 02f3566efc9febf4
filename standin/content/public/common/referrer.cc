/*
 * Works out what a request may reveal about the page it came from. Two guards return early with an
 * empty URL but the caller's policy intact. Past them, the policy switch picks between the full
 * form, its origin and nothing.
 */
#include "content/public/common/referrer.h"

#include "url/origin.h"

namespace content {
namespace {

using Policy = network::mojom::ReferrerPolicy;

GURL OriginOf(const GURL& url) {
  if (!url.SchemeIsHTTPOrHTTPS() && !url.SchemeIsWSOrWSS()) {
    return url;
  }
  return url.DeprecatedGetOriginAsURL();
}

}  // namespace

Referrer::Referrer() = default;
Referrer::Referrer(const GURL& url, network::mojom::ReferrerPolicy policy)
    : url(url), policy(policy) {}

// static
Referrer Referrer::SanitizeForRequest(const GURL& request,
                                      const Referrer& referrer) {
  Referrer out(GURL(), referrer.policy);
  if (!request.SchemeIsHTTPOrHTTPS() || !referrer.url.is_valid()) {
    return out;
  }
  const GURL full = referrer.url.SchemeIsHTTPOrHTTPS()
                        ? referrer.url.GetAsReferrer()
                        : referrer.url;
  // True for an https referrer and an http request; an http referrer never counts as downgraded.
  const bool downgrade =
      referrer.url.SchemeIsCryptographic() && !request.SchemeIsCryptographic();
  const bool same_origin =
      url::Origin::Create(referrer.url).IsSameOriginWith(request);
  switch (referrer.policy) {
    case Policy::kAlways:
      out.url = full;
      break;
    case Policy::kNever:
      break;
    case Policy::kOrigin:
      out.url = OriginOf(full);
      break;
    case Policy::kOriginWhenCrossOrigin:
      out.url = same_origin ? full : OriginOf(full);
      break;
    case Policy::kNoReferrerWhenDowngrade:
      out.url = downgrade ? GURL() : full;
      break;
    case Policy::kSameOrigin:
      out.url = same_origin ? full : GURL();
      break;
    case Policy::kStrictOrigin:
      out.url = downgrade ? GURL() : OriginOf(full);
      break;
    case Policy::kDefault:
    case Policy::kStrictOriginWhenCrossOrigin:
      out.url = downgrade ? GURL() : same_origin ? full : OriginOf(full);
      break;
  }
  return out;
}

}  // namespace content
