// An address and port of a connection's peer, as text ("127.0.0.1", 8080).
// Copyable value. Threading: none.
#ifndef STANDIN_NET_BASE_IP_ENDPOINT_H_
#define STANDIN_NET_BASE_IP_ENDPOINT_H_

#include <stdint.h>

#include <string>

namespace net {

struct IPEndPoint {
  std::string address;
  uint16_t port = 0;

  friend bool operator==(const IPEndPoint&, const IPEndPoint&) = default;
};

}  // namespace net

#endif  // STANDIN_NET_BASE_IP_ENDPOINT_H_
