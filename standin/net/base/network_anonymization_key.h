// The key that keeps a request's shared network state (connections, DNS
// answers) apart per top-level site. An empty key partitions nothing.
//
//   net::NetworkAnonymizationKey key =
//       net::NetworkAnonymizationKey::CreateSameSite(net::SchemefulSite(url));
//
// A copyable value; any thread.

#ifndef NET_BASE_NETWORK_ANONYMIZATION_KEY_H_
#define NET_BASE_NETWORK_ANONYMIZATION_KEY_H_

#include <optional>

#include "net/base/schemeful_site.h"

namespace net {

class NetworkAnonymizationKey {
 public:
  NetworkAnonymizationKey() = default;

  static NetworkAnonymizationKey CreateSameSite(const SchemefulSite& site) {
    NetworkAnonymizationKey key;
    key.top_frame_site_ = site;
    return key;
  }

  bool IsEmpty() const { return !top_frame_site_.has_value(); }
  const std::optional<SchemefulSite>& GetTopFrameSite() const {
    return top_frame_site_;
  }

  friend bool operator==(const NetworkAnonymizationKey&,
                         const NetworkAnonymizationKey&) = default;

 private:
  std::optional<SchemefulSite> top_frame_site_;
};

}  // namespace net

#endif  // NET_BASE_NETWORK_ANONYMIZATION_KEY_H_
