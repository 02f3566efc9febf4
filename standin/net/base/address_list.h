// What a host resolved to: its addresses and, when asked for, its DNS
// aliases, the canonical name first.
//
//   const std::vector<std::string>& aliases = addresses.dns_aliases();
//   if (!aliases.empty()) canonical = aliases.front();
//
// A value, any thread.

#ifndef NET_BASE_ADDRESS_LIST_H_
#define NET_BASE_ADDRESS_LIST_H_

#include <string>
#include <utility>
#include <vector>

#include "net/base/ip_endpoint.h"

namespace net {

class AddressList {
 public:
  AddressList() = default;

  const std::vector<IPEndPoint>& endpoints() const { return endpoints_; }
  bool empty() const { return endpoints_.empty(); }
  void push_back(IPEndPoint endpoint) {
    endpoints_.push_back(std::move(endpoint));
  }

  const std::vector<std::string>& dns_aliases() const { return dns_aliases_; }
  void SetDnsAliases(std::vector<std::string> aliases) {
    dns_aliases_ = std::move(aliases);
  }

 private:
  std::vector<IPEndPoint> endpoints_;
  std::vector<std::string> dns_aliases_;
};

}  // namespace net

#endif  // NET_BASE_ADDRESS_LIST_H_
