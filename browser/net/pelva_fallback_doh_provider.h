// An optional DNS-over-HTTPS server that the upgrade of the system's
// resolver configuration adds after the servers it derived from the
// system's nameservers. Off unless "PelvaFallbackDoHProvider" is enabled
// with its parameter "PelvaFallbackDoHProviderEndpoint" naming a provider;
// the providers' templates are settings of the build.
//
//   servers = AppendFallbackDohServer(std::move(servers));
//
// Threading: any thread; the parameter is read once per process, under the
// guard of a function-local static, so concurrent first calls agree.

#ifndef BROWSER_NET_PELVA_FALLBACK_DOH_PROVIDER_H_
#define BROWSER_NET_PELVA_FALLBACK_DOH_PROVIDER_H_

#include <vector>

#include "base/feature_list.h"
#include "base/metrics/field_trial_params.h"
#include "net/dns/public/dns_over_https_server_config.h"

namespace net::features {

enum class PelvaFallbackDoHProvider {
  kNone = 0,
  kQuad9 = 1,
  kWikimedia = 2,
  kCloudflare = 3,
};

BASE_DECLARE_FEATURE(kPelvaFallbackDoHProvider);
extern const base::FeatureParam<PelvaFallbackDoHProvider>
    kPelvaFallbackDoHProviderEndpoint;

}  // namespace net::features

// `servers` with the chosen provider's server appended last; unchanged when
// the feature is off, the provider is "none", or its template does not
// parse.
std::vector<net::DnsOverHttpsServerConfig> AppendFallbackDohServer(
    std::vector<net::DnsOverHttpsServerConfig> servers);

// The parameter as first read in this process (whether or not the feature
// is on).
net::features::PelvaFallbackDoHProvider GetFallbackDohProvider();

// The step after the one-time read, for one provider.
std::vector<net::DnsOverHttpsServerConfig> AppendFallbackDohServerFor(
    net::features::PelvaFallbackDoHProvider provider,
    std::vector<net::DnsOverHttpsServerConfig> servers);

#endif  // BROWSER_NET_PELVA_FALLBACK_DOH_PROVIDER_H_
