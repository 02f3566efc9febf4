// The switch "--host-resolver-rules": where connections to some hosts
// really go. Comma-separated rules, the first that matches a host wins:
//
//   "MAP pattern host[:port]"   connect to host (and port, if given)
//   "EXCLUDE pattern"           resolve normally
//
//   "MAP * 127.0.0.1:8080" sends every host to one loopback server.
//
// Patterns are globs (* and ?) over the host name. A value, any thread.

#ifndef SERVICES_NETWORK_HOST_RESOLVER_RULES_H_
#define SERVICES_NETWORK_HOST_RESOLVER_RULES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GURL;

namespace network {

inline constexpr char kHostResolverRulesSwitch[] = "host-resolver-rules";

class HostResolverRules {
 public:
  HostResolverRules();
  HostResolverRules(const HostResolverRules&);
  HostResolverRules& operator=(const HostResolverRules&);
  ~HostResolverRules();

  // Rules that do not parse are skipped (logged).
  static HostResolverRules Parse(std::string_view rules);
  static HostResolverRules FromCommandLine();

  // The libcurl connect-to entry ("HOST:PORT:CONNECT-HOST:CONNECT-PORT")
  // for the URL's host and port; nullopt to connect normally.
  std::optional<std::string> ConnectToFor(const GURL& url) const;
  size_t size() const { return rules_.size(); }

 private:
  struct Rule {
    bool exclude = false;
    std::string pattern;
    std::string host;
    // Absent: the URL's own port.
    std::optional<int> port;
  };
  std::vector<Rule> rules_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_HOST_RESOLVER_RULES_H_
