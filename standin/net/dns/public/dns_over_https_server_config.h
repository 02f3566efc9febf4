// One DNS-over-HTTPS server: its URI template and whether queries go by POST
// (a template without a "dns" variable) or GET. Built by parsing, which
// accepts only templates that expand to a valid https URL.
//
//   std::optional<net::DnsOverHttpsServerConfig> server =
//       net::DnsOverHttpsServerConfig::FromString(
//           "https://dns.example/dns-query{?dns}");
//
// A copyable value.

#ifndef STANDIN_NET_DNS_PUBLIC_DNS_OVER_HTTPS_SERVER_CONFIG_H_
#define STANDIN_NET_DNS_PUBLIC_DNS_OVER_HTTPS_SERVER_CONFIG_H_

#include <optional>
#include <string>
#include <vector>

namespace net {

class DnsOverHttpsServerConfig {
 public:
  // Fixed addresses of the server, by text; none means "resolve the host".
  using Endpoints = std::vector<std::vector<std::string>>;

  // Nothing when the template is malformed or not https.
  static std::optional<DnsOverHttpsServerConfig> FromString(
      std::string doh_template,
      Endpoints endpoints = {});

  const std::string& server_template() const { return server_template_; }
  bool use_post() const { return use_post_; }
  const Endpoints& endpoints() const { return endpoints_; }

  bool operator==(const DnsOverHttpsServerConfig& other) const = default;

 private:
  DnsOverHttpsServerConfig(std::string server_template,
                           bool use_post,
                           Endpoints endpoints);

  std::string server_template_;
  bool use_post_;
  Endpoints endpoints_;
};

}  // namespace net

#endif  // STANDIN_NET_DNS_PUBLIC_DNS_OVER_HTTPS_SERVER_CONFIG_H_
