// How much of the referring page's URL a request may carry.

#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_REFERRER_POLICY_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_REFERRER_POLICY_H_

namespace network::mojom {

enum class ReferrerPolicy {
  kAlways = 0,
  kDefault = 1,
  kNoReferrerWhenDowngrade = 2,
  kNever = 3,
  kOrigin = 4,
  kOriginWhenCrossOrigin = 5,
  kStrictOriginWhenCrossOrigin = 6,
  kSameOrigin = 7,
  kStrictOrigin = 8,
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_REFERRER_POLICY_H_
