// Where a request's state belongs: the top-level frame's origin and the
// requesting frame's origin, the anonymization key derived from them, and
// the site the request's cookies are first-party to.
//
//   net::IsolationInfo info = net::IsolationInfo::Create(
//       net::IsolationInfo::RequestType::kOther, top_origin, frame_origin);
//   info.top_frame_origin();  // top_origin
//
// A copyable value; any thread.

#ifndef NET_BASE_ISOLATION_INFO_H_
#define NET_BASE_ISOLATION_INFO_H_

#include <optional>

#include "net/base/network_anonymization_key.h"
#include "net/base/schemeful_site.h"
#include "net/cookies/site_for_cookies.h"
#include "url/origin.h"

namespace net {

class IsolationInfo {
 public:
  enum class RequestType { kMainFrame, kSubFrame, kOther };

  // No origins: an empty key.
  IsolationInfo() = default;

  static IsolationInfo Create(
      RequestType request_type,
      const url::Origin& top_frame_origin,
      const url::Origin& frame_origin,
      const SiteForCookies& site_for_cookies = SiteForCookies()) {
    IsolationInfo info;
    info.request_type_ = request_type;
    info.top_frame_origin_ = top_frame_origin;
    info.frame_origin_ = frame_origin;
    info.site_for_cookies_ = site_for_cookies;
    info.network_anonymization_key_ = NetworkAnonymizationKey::CreateSameSite(
        SchemefulSite(top_frame_origin));
    return info;
  }

  // The same kind of isolation for a redirect to `new_origin`: a main frame
  // becomes its own top frame, any other request keeps its top frame.
  IsolationInfo CreateForRedirect(const url::Origin& new_origin) const {
    if (request_type_ == RequestType::kMainFrame || !top_frame_origin_) {
      return Create(request_type_, new_origin, new_origin,
                    request_type_ == RequestType::kMainFrame
                        ? SiteForCookies::FromOrigin(new_origin)
                        : site_for_cookies_);
    }
    return Create(request_type_, *top_frame_origin_, new_origin,
                  site_for_cookies_);
  }

  RequestType request_type() const { return request_type_; }
  const std::optional<url::Origin>& top_frame_origin() const {
    return top_frame_origin_;
  }
  const std::optional<url::Origin>& frame_origin() const {
    return frame_origin_;
  }
  const NetworkAnonymizationKey& network_anonymization_key() const {
    return network_anonymization_key_;
  }
  // Null in a cross-site context.
  const SiteForCookies& site_for_cookies() const { return site_for_cookies_; }

 private:
  RequestType request_type_ = RequestType::kOther;
  std::optional<url::Origin> top_frame_origin_;
  std::optional<url::Origin> frame_origin_;
  NetworkAnonymizationKey network_anonymization_key_;
  SiteForCookies site_for_cookies_;
};

}  // namespace net

#endif  // NET_BASE_ISOLATION_INFO_H_
