// A host and a port, as a connection names its destination.
//
//   net::HostPortPair::FromURL(GURL("https://a.com/"));  // a.com:443
//
// A value, any thread.

#ifndef NET_BASE_HOST_PORT_PAIR_H_
#define NET_BASE_HOST_PORT_PAIR_H_

#include <stdint.h>

#include <string>
#include <utility>

#include "url/gurl.h"

namespace net {

class HostPortPair {
 public:
  HostPortPair() = default;
  HostPortPair(std::string host, uint16_t port)
      : host_(std::move(host)), port_(port) {}

  // The URL's host (without IPv6 brackets) and effective port.
  static HostPortPair FromURL(const GURL& url) {
    return HostPortPair(url.HostNoBrackets(),
                        static_cast<uint16_t>(url.EffectiveIntPort()));
  }

  const std::string& host() const { return host_; }
  uint16_t port() const { return port_; }

 private:
  std::string host_;
  uint16_t port_ = 0;
};

}  // namespace net

#endif  // NET_BASE_HOST_PORT_PAIR_H_
