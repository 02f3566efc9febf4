// Where a request's state belongs: the top-level frame's origin and the
// requesting frame's origin, and the anonymization key derived from them.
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
#include "url/origin.h"

namespace net {

class IsolationInfo {
 public:
  enum class RequestType { kMainFrame, kSubFrame, kOther };

  // No origins: an empty key.
  IsolationInfo() = default;

  static IsolationInfo Create(RequestType request_type,
                              const url::Origin& top_frame_origin,
                              const url::Origin& frame_origin) {
    IsolationInfo info;
    info.request_type_ = request_type;
    info.top_frame_origin_ = top_frame_origin;
    info.frame_origin_ = frame_origin;
    info.network_anonymization_key_ = NetworkAnonymizationKey::CreateSameSite(
        SchemefulSite(top_frame_origin));
    return info;
  }

  // The same kind of isolation for a redirect to `new_origin`: a main frame
  // becomes its own top frame, any other request keeps its top frame.
  IsolationInfo CreateForRedirect(const url::Origin& new_origin) const {
    if (request_type_ == RequestType::kMainFrame || !top_frame_origin_) {
      return Create(request_type_, new_origin, new_origin);
    }
    return Create(request_type_, *top_frame_origin_, new_origin);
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

 private:
  RequestType request_type_ = RequestType::kOther;
  std::optional<url::Origin> top_frame_origin_;
  std::optional<url::Origin> frame_origin_;
  NetworkAnonymizationKey network_anonymization_key_;
};

}  // namespace net

#endif  // NET_BASE_ISOLATION_INFO_H_
