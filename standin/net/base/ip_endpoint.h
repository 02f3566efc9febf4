// An IP address (text form, as the resolver gave it) and a port.
//
//   net::IPEndPoint endpoint("127.0.0.1", 8080);
//   endpoint.ToStringWithoutPort();  // "127.0.0.1"
//
// A value, any thread.

#ifndef STANDIN_NET_BASE_IP_ENDPOINT_H_
#define STANDIN_NET_BASE_IP_ENDPOINT_H_

#include <stdint.h>

#include <string>
#include <utility>

namespace net {

class IPEndPoint {
 public:
  IPEndPoint() = default;
  IPEndPoint(std::string address, uint16_t port)
      : address_(std::move(address)), port_(port) {}

  const std::string& ToStringWithoutPort() const { return address_; }
  uint16_t port() const { return port_; }

  friend bool operator==(const IPEndPoint&, const IPEndPoint&) = default;

 private:
  std::string address_;
  uint16_t port_ = 0;
};

}  // namespace net

#endif  // STANDIN_NET_BASE_IP_ENDPOINT_H_
