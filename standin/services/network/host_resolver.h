// The network context's host resolution, with c-ares: a host's IPv4
// addresses and, when asked for, its DNS aliases (the canonical name
// first, then the names of the CNAME chain from the queried host on).
// "--host-resolver-rules" come first: a mapped host answers with where the
// rule sends it, and has no aliases.
//
//   network::HostResolver resolver(rules);
//   resolver.set_dns_servers("127.0.0.1:5353");  // tests; else the system's
//   network::HostResolver::Result r =
//       resolver.ResolveBlocking("a.test", 443,
//       /*include_canonical_name=*/true);
//
// A chain that loops, or ends in no address, resolves to nothing (no alias).
// Threading: a value; ResolveBlocking() runs on any sequence that may
// block, several at a time, each with a channel of its own.

#ifndef SERVICES_NETWORK_HOST_RESOLVER_H_
#define SERVICES_NETWORK_HOST_RESOLVER_H_

#include <stdint.h>

#include <optional>
#include <string>

#include "net/base/address_list.h"
#include "services/network/host_resolver_rules.h"

namespace network {

class HostResolver {
 public:
  struct Result {
    int net_error = 0;
    net::AddressList addresses;
  };

  HostResolver();
  explicit HostResolver(HostResolverRules rules);
  HostResolver(const HostResolver&);
  HostResolver& operator=(const HostResolver&);
  ~HostResolver();

  // "ip:port" entries, comma-separated, asked in place of the system's
  // servers; the hosts file is then not read either. Empty: the system's.
  void set_dns_servers(std::string servers) {
    dns_servers_ = std::move(servers);
  }
  const std::string& dns_servers() const { return dns_servers_; }

  // IP literals answer themselves. net::ERR_NAME_NOT_RESOLVED when
  // nothing answers.
  Result ResolveBlocking(const std::string& host,
                         uint16_t port,
                         bool include_canonical_name) const;

  // The curl connect-to entry that sends a connection to `host`:`port`
  // where resolution says; nullopt when a host-resolver rule already sends
  // it elsewhere or the host is an IP literal. Sets `*net_error` to
  // net::ERR_NAME_NOT_RESOLVED when the host does not resolve.
  std::optional<std::string> ConnectToBlocking(const std::string& host,
                                               uint16_t port,
                                               int* net_error) const;

 private:
  HostResolverRules rules_;
  std::string dns_servers_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_HOST_RESOLVER_H_
